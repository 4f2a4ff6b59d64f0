// The common half of every FLTK peer: a widget that is also the peer interface,
// and the link back to the control that it shows.
#pragma once

#include "vcl/Control.h"
#include "vcl/fltk/PeerLook.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include <span>
#include <type_traits>
#include <string>
#include <utility>

// The control a peer shows, null once the control is gone, so that an event
// arriving late reaches nobody; and whether FLTK is inside the widget's event
// handling, where the widget must not be deleted yet.
class TPeerLink {
public:
    explicit TPeerLink(TControl& control) : control_(&control) {}
    virtual ~TPeerLink() = default;
    TPeerLink(const TPeerLink&) = delete;
    TPeerLink& operator=(const TPeerLink&) = delete;

    TControl* Control() const { return control_; }

protected:
    void Unlink() { control_ = nullptr; }

    // Counts the widget's event handling in progress, however deep.
    class THandling {
    public:
        explicit THandling(TPeerLink& link) : link_(link) { ++link_.handling_; }
        ~THandling() { --link_.handling_; }
        THandling(const THandling&) = delete;
        THandling& operator=(const THandling&) = delete;

    private:
        TPeerLink& link_;
    };
    bool Handling() const { return handling_ > 0; }

private:
    TControl* control_;
    int handling_ = 0;
};

// The virtual key code of FLTK's key and the shift state of its event.
TKeyCode KeyCodeOf(int flKey);
TShiftState ShiftStateOf(int flState);

template <class Widget, class Interface>
class TWidgetPeer : public Widget, public Interface, public TPeerLink {
public:
    template <class... Args>
    explicit TWidgetPeer(TControl& control, Args&&... args)
        : Widget(std::forward<Args>(args)...), TPeerLink(control)
    {
    }

    void SetBounds(const TRect& bounds) override
    {
        // FLTK places every widget in its window's coordinates.
        Fl_Group* group = this->parent();
        const bool inWindow = group == nullptr || group->as_window() != nullptr;
        this->resize(bounds.X + (inWindow ? 0 : group->x()), bounds.Y + (inWindow ? 0 : group->y()), bounds.W,
                     bounds.H);
    }
    void SetVisible(bool visible) override { visible ? this->show() : this->hide(); }
    void SetEnabled(bool enabled) override { enabled ? this->activate() : this->deactivate(); }
    void SetFont(const TPeerFont& font) override
    {
        this->labelfont(FaceOf(font));
        this->labelsize(font.PixelHeight);
        this->labelcolor(ColorOf(font.Color));
        this->redraw();
    }
    void SetColor(TRgb color) override
    {
        this->color(ColorOf(color));
        this->redraw();
    }
    void SetText(const std::string& utf8) override { this->copy_label(LiteralLabel(utf8).c_str()); }
    void SetFocus() override { this->take_focus(); }
    void Invalidate() override { this->redraw(); }
    void ArrangeChildren(std::span<TControlPeer* const> children) override
    {
        if constexpr (std::is_base_of_v<Fl_Group, Widget>) {
            for (TControlPeer* child : children) {
                this->add(dynamic_cast<Fl_Widget*>(child));   // moves it to the end: the focus cycle's order
            }
            this->redraw();
        }
    }
    void Destroy() override
    {
        Unlink();
        if (this->parent() != nullptr) {
            this->parent()->remove(this);
        }
        if (Handling()) {
            this->hide();
            Fl::delete_widget(this);
        } else {
            delete this;
        }
    }

    int handle(int event) override
    {
        const THandling handling(*this);
        if (event == FL_KEYBOARD && Fl::focus() == this && Control() != nullptr && HandleKey()) {
            return 1;
        }
        return HandleEvent(event);
    }

protected:
    // The widget's own handling of an event that the control did not take.
    virtual int HandleEvent(int event) { return Widget::handle(event); }

private:
    // The key goes to the control first: KeyDown, then the characters it types.
    bool HandleKey()
    {
        const TShiftState shift = ShiftStateOf(Fl::event_state());
        if (Control()->KeyDown(KeyCodeOf(Fl::event_key()), shift)) {
            return true;   // the control may be gone: touch nothing of it
        }
        // Tab, Enter and the like carry control characters, which type nothing.
        const auto first = static_cast<unsigned char>(Fl::event_text()[0]);
        const bool typesText = Fl::event_length() > 0 && first >= 0x20 && first != 0x7F;
        if ((shift & (ssCtrl | ssAlt)) != 0 || !typesText || Control() == nullptr) {
            return false;
        }
        return Control()->KeyPress(std::string(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
    }
};

// A peer added to its parent's widget, made outside any group that
// FLTK holds "current" (a new widget joins that one).
template <class Peer, class... Args>
TPeerPtr<Peer> MakePeer(TControlPeer* parent, Args&&... args)
{
    Fl_Group::current(nullptr);
    auto* peer = new Peer(std::forward<Args>(args)...);
    Fl_Group::current(nullptr);
    if (auto* group = dynamic_cast<Fl_Group*>(parent)) {
        group->add(peer);
    }
    return TPeerPtr<Peer>(peer);
}
