// The toolkit's services over FLTK and Xlib, and the one toolkit object.
#include "vcl/fltk/FltkToolkit.h"

#include "vcl/fltk/ClipboardText.h"
#include "vcl/fltk/Display.h"
#include "vcl/fltk/MessageLoop.h"
#include "vcl/fltk/PeerLook.h"
#include "vcl/fltk/WidgetPeer.h"
#include "vcl/support/ExecutablePath.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <langinfo.h>

#include <algorithm>

std::string TFltkToolkit::ExecutablePath()
{
    return ExecutablePathOfProcess();
}

void TFltkToolkit::OpenDisplay()
{
    EnsureDisplay();
}

int TFltkToolkit::ScreenPixelsPerInch()
{
    return DisplayPixelsPerInch();
}

// The result follows LC_TIME, which EnsureDisplay takes from the user's environment; before the
// display is opened it is the C locale's format.
std::string TFltkToolkit::LocaleTimeFormat()
{
    return nl_langinfo(T_FMT);
}

void TFltkToolkit::PrepareLoop(std::function<void()> terminationRequested, const std::string& applicationTitle,
                               const TIconPicture* icon)
{
    PrepareMessageLoop(std::move(terminationRequested), applicationTitle, icon);
}

// The leading :: picks the free function of the same name; without it the member would call
// itself. The same holds for WakeLoop and Beep.
void TFltkToolkit::WaitForMessage()
{
    ::WaitForMessage();
}

void TFltkToolkit::WakeLoop()
{
    ::WakeLoop();
}

void TFltkToolkit::Beep()
{
    ::Beep();
}

// X has no error box of its own.
bool TFltkToolkit::ShowSystemErrorBox(const std::string&, const std::string&)
{
    return false;
}

// FLTK's destination 1 is the CLIPBOARD, 0 the PRIMARY selection.
void TFltkToolkit::CopyToClipboard(TClipboardKind kind, const std::string& utf8)
{
    Fl::copy(utf8.c_str(), static_cast<int>(utf8.size()), kind == TClipboardKind::Clipboard ? 1 : 0);
}

void TFltkToolkit::RequestClipboardText(TClipboardKind kind, TControlPeer& requestor,
                                        std::function<void(std::string_view)> deliver)
{
    // A peer whose control is gone may still wait for its deletion: it takes nothing.
    auto* link = dynamic_cast<TPeerLink*>(&requestor);
    ::RequestClipboardText(kind, *dynamic_cast<Fl_Widget*>(&requestor),
                           [link, deliver = std::move(deliver)](std::string_view utf8) {
                               // The link's Control() is checked when the text arrives, not when
                               // it is asked for, because the control may be destroyed while the
                               // request is pending.
                               if (link->Control() != nullptr) {
                                   deliver(utf8);
                               }
                           });
}

// The window holding the focused widget comes first, and only if it is shown. Otherwise FLTK's
// first window is used, again only if shown. The dynamic_cast yields null for a window that is not
// a TWindowPeer.
TWindowPeer* TFltkToolkit::ActiveWindow()
{
    if (Fl_Widget* focus = Fl::focus()) {
        if (Fl_Window* window = focus->top_window(); window != nullptr && window->shown()) {
            return dynamic_cast<TWindowPeer*>(window);
        }
    }
    Fl_Window* first = Fl::first_window();
    return first != nullptr && first->shown() ? dynamic_cast<TWindowPeer*>(first) : nullptr;
}

// Screen 0's work area, that is, the first screen less whatever the desktop reserves. A form's own
// WorkArea picks the screen that it is on.
TRect TFltkToolkit::WorkArea()
{
    TRect area;
    Fl::screen_work_area(area.X, area.Y, area.W, area.H, 0);
    return area;
}

// wrapWidth is the starting width, so fl_measure wraps lines at it; 0 measures without wrapping.
// Height is raised to at least one line: an empty string measures 0 high and becomes fl_height().
TSize TFltkToolkit::TextExtent(const TPeerFont& font, const std::string& utf8, int wrapWidth)
{
    fl_font(FaceOf(font), font.PixelHeight);
    TSize size{wrapWidth, 0};
    fl_measure(LiteralLabel(utf8).c_str(), size.W, size.H, 1);
    size.H = std::max(size.H, fl_height());
    return size;
}

// Unlike TextExtent, the raw bytes are measured on one line without LiteralLabel, and the width is
// truncated to whole pixels.
int TFltkToolkit::TextWidth(const TPeerFont& font, const std::string& utf8)
{
    fl_font(FaceOf(font), font.PixelHeight);
    return static_cast<int>(fl_width(utf8.data(), static_cast<int>(utf8.size())));
}

// A function-local static, built on the first call and shared by every caller afterward.
TToolkit& Toolkit()
{
    static TFltkToolkit toolkit;
    return toolkit;
}
