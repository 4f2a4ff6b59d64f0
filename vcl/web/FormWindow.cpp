// A form's window on the page: an element with its title bar and client area,
// placed where the form puts it and kept on the page; a <dialog> opened with
// showModal() while modal, which the browser centres.
#include "vcl/controls/Form.h"
#include "vcl/web/WebPeer.h"
#include "vcl/web/WebToolkit.h"

#include <array>

namespace {

class TFormWindow final : public TWebPeer<TWindowPeer> {
public:
    explicit TFormWindow(TForm& form) : TWebPeer(form, TWebKind::Window, nullptr) {}

    void SetModal(bool modal) override { vclweb_set_modal(Id(), modal ? 1 : 0); }
    // A modal dialog on the page is modal for the whole page.
    void SetOwner(TWindowPeer&) override {}
    void Activate() override { vclweb_activate(Id()); }
    bool Shown() const override { return vclweb_shown(Id()) != 0; }
    TPoint ClientOrigin() const override
    {
        std::array<int, 2> origin{};
        vclweb_client_origin(Id(), origin.data());
        return {origin[0], origin[1]};
    }
    TRect FrameBounds(const TRect& bounds) const override
    {
        std::array<int, 4> frame{};
        vclweb_frame_extents(Id(), frame.data());
        return {bounds.X - frame[0], bounds.Y - frame[1], frame[0] + bounds.W + frame[2],
                frame[1] + bounds.H + frame[3]};
    }
    TRect WorkArea() const override { return Toolkit().WorkArea(); }

    // The close box.
    void Handle(const TWebEvent& event) override
    {
        if (event.Kind != TWebEventKind::Close) {
            TWebElement::Handle(event);
        } else if (auto* form = static_cast<TForm*>(Control())) {
            form->CloseRequested();
        }
    }
};

} // namespace

TPeerPtr<TWindowPeer> TWebToolkit::CreateFormPeer(TForm& form)
{
    return TPeerPtr<TWindowPeer>(new TFormWindow(form));
}
