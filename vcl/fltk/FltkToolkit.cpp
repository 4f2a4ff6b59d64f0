// The toolkit interface over FLTK and Xlib: the back end that the X11 program links.
#include "vcl/toolkit/Toolkit.h"

#include "vcl/fltk/ClipboardText.h"
#include "vcl/fltk/Display.h"
#include "vcl/fltk/MessageLoop.h"
#include "vcl/fltk/PeerLook.h"
#include "vcl/toolkit/BackEndPeers.h"
#include "vcl/fltk/WidgetPeer.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

namespace {

class TFltkToolkit final : public TBackEndToolkit {
public:
    std::string ExecutablePath() override
    {
        char buffer[PATH_MAX];
        const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
            return {};
        }
        return std::string(buffer, static_cast<std::size_t>(length));
    }

    void OpenDisplay() override { EnsureDisplay(); }
    int ScreenPixelsPerInch() override { return DisplayPixelsPerInch(); }
    std::string LocaleTimeFormat() override { return nl_langinfo(T_FMT); }

    void PrepareLoop(std::function<void()> terminationRequested, const TIconPicture* icon) override
    {
        PrepareMessageLoop(std::move(terminationRequested), icon);
    }
    void WaitForMessage() override { ::WaitForMessage(); }
    void Queue(std::function<void()> call) override { QueueCall(std::move(call)); }

    void Beep() override { ::Beep(); }
    // X has no error box of its own.
    bool ShowSystemErrorBox(const std::string&, const std::string&) override { return false; }
    // FLTK's destination 1 is the CLIPBOARD, 0 the PRIMARY selection.
    void CopyToClipboard(TClipboardKind kind, const std::string& utf8) override
    {
        Fl::copy(utf8.c_str(), static_cast<int>(utf8.size()), kind == TClipboardKind::Clipboard ? 1 : 0);
    }
    void RequestClipboardText(TClipboardKind kind, TControlPeer& requestor,
                              std::function<void(std::string_view)> deliver) override
    {
        // A peer whose control is gone may still wait for its deletion: it takes nothing.
        auto* link = dynamic_cast<TPeerLink*>(&requestor);
        ::RequestClipboardText(kind, *dynamic_cast<Fl_Widget*>(&requestor),
                               [link, deliver = std::move(deliver)](std::string_view utf8) {
                                   if (link->Control() != nullptr) {
                                       deliver(utf8);
                                   }
                               });
    }

    TWindowPeer* ActiveWindow() override
    {
        if (Fl_Widget* focus = Fl::focus()) {
            if (Fl_Window* window = focus->top_window(); window != nullptr && window->shown()) {
                return dynamic_cast<TWindowPeer*>(window);
            }
        }
        Fl_Window* first = Fl::first_window();
        return first != nullptr && first->shown() ? dynamic_cast<TWindowPeer*>(first) : nullptr;
    }

    TRect WorkArea() override
    {
        TRect area;
        Fl::screen_work_area(area.X, area.Y, area.W, area.H, 0);
        return area;
    }

    TSize TextExtent(const TPeerFont& font, const std::string& utf8, int wrapWidth) override
    {
        fl_font(FaceOf(font), font.PixelHeight);
        TSize size{wrapWidth, 0};
        fl_measure(LiteralLabel(utf8).c_str(), size.W, size.H, 1);
        size.H = std::max(size.H, fl_height());
        return size;
    }

    int TextWidth(const TPeerFont& font, const std::string& utf8) override
    {
        fl_font(FaceOf(font), font.PixelHeight);
        return static_cast<int>(fl_width(utf8.data(), static_cast<int>(utf8.size())));
    }
};

} // namespace

TToolkit& Toolkit()
{
    static TFltkToolkit toolkit;
    return toolkit;
}
