// The modal message box over FLTK: the measuring for its layout, its drawn stop
// icon, its keys, and the hand-over of activation to and from the window it belongs to.
#include "vcl/MessageBox.h"

#include "vcl/Control.h"
#include "vcl/DispatchGuard.h"
#include "vcl/DisplayText.h"
#include "vcl/MessageBoxLayout.h"
#include "vcl/MessageLoop.h"
#include "vcl/Screen.h"
#include "vcl/WindowProperties.h"
#include "winapi/Cp932Text.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>

namespace {

// "〓", the usual Japanese mark for a character that cannot be shown.
constexpr std::string_view Unshowable = "\xe3\x80\x93";

// The window whose activation the box takes over and gives back.
Fl_Window* ActiveWindow()
{
    if (Fl_Widget* focus = Fl::focus()) {
        if (Fl_Window* window = focus->top_window(); window != nullptr && window->shown()) {
            return window;
        }
    }
    Fl_Window* first = Fl::first_window();
    return first != nullptr && first->shown() ? first : nullptr;
}

TRect WorkAreaFor(const Fl_Window* owner)
{
    const int screen = owner == nullptr ? 0 : Fl::screen_num(owner->x(), owner->y(), owner->w(), owner->h());
    TRect area;
    Fl::screen_work_area(area.X, area.Y, area.W, area.H, screen);
    return area;
}

// The text's and the caption's sizes in the message font; the text at least one
// line high, even when empty.
TMessageBoxSizes Measure(std::string_view caption, const std::string& utf8Text, const TRect& workArea)
{
    fl_font(UiFont(), MessageFontSize());
    TMessageBoxSizes sizes;
    sizes.TextWidth = MessageTextWrapWidth(workArea);
    fl_measure(utf8Text.c_str(), sizes.TextWidth, sizes.TextHeight, 0);
    sizes.TextHeight = std::max(sizes.TextHeight, fl_height());
    sizes.CaptionWidth = static_cast<int>(fl_width(caption.data(), static_cast<int>(caption.size())));
    return sizes;
}

// Asks the window manager to make the window active again (EWMH, as from an application).
void Activate(const Fl_Window* window)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = fl_xid(window);
    message.xclient.message_type = XInternAtom(fl_display, "_NET_ACTIVE_WINDOW", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = 1;
    message.xclient.data.l[1] = static_cast<long>(fl_event_time);
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(fl_display);
}

// FLTK has no stock stop icon: a red disc with a white cross, as the system draws it.
class TStopIcon : public Fl_Widget {
public:
    explicit TStopIcon(const TRect& r) : Fl_Widget(r.X, r.Y, r.W, r.H) {}

    void draw() override
    {
        fl_color(fl_rgb_color(200, 0, 0));
        fl_pie(x(), y(), w(), h(), 0, 360);
        const int inset = w() * 3 / 10;
        fl_color(FL_WHITE);
        fl_line_style(FL_SOLID | FL_CAP_ROUND, std::max(2, w() / 8));
        fl_line(x() + inset, y() + inset, x() + w() - 1 - inset, y() + h() - 1 - inset);
        fl_line(x() + w() - 1 - inset, y() + inset, x() + inset, y() + h() - 1 - inset);
        fl_line_style(0);
    }
};

// The text, drawn without FLTK's "@" symbol codes so that any message shows as written.
class TMessageText : public Fl_Widget {
public:
    TMessageText(const TRect& r, const std::string& utf8Text) : Fl_Widget(r.X, r.Y, r.W, r.H), text_(utf8Text) {}

    void draw() override
    {
        fl_font(UiFont(), MessageFontSize());
        fl_color(FL_FOREGROUND_COLOR);
        fl_draw(text_.c_str(), x(), y(), w(), h(), FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_WRAP,
                nullptr, 0);
    }

private:
    const std::string& text_;
};

// The close box and the "OK" button both close the box.
void CloseBox(Fl_Widget* widget, void*)
{
    Fl_Window* box = widget->as_window() != nullptr ? widget->as_window() : widget->window();
    box->hide();
}

} // namespace

class TMessageBox::TPeer : public Fl_Window {
public:
    TPeer(std::string_view caption, std::string utf8Text, bool withIcon, Fl_Window* owner, const TBoxLayout& layout)
        : Fl_Window(layout.Window.X, layout.Window.Y, layout.Window.W, layout.Window.H),
          caption_(caption),
          text_(std::move(utf8Text)),
          owner_(owner),
          icon_(layout.Icon),
          message_(layout.Text, text_),
          ok_(layout.Button.X, layout.Button.Y, layout.Button.W, layout.Button.H, "OK")
    {
        end();
        label(caption_.c_str(), caption_.c_str());
        xclass(caption_.c_str());
        set_modal();
        callback(CloseBox);
        ok_.callback(CloseBox);
        ok_.labelfont(UiFont());
        ok_.labelsize(MessageFontSize());
        // The form colour, as on every form of the class library, not the toolkit's grey.
        color(TControl::PeerColor(clBtnFace));
        ok_.color(TControl::PeerColor(clBtnFace));
        if (!withIcon) {
            icon_.hide();
        }
    }

    Fl_Window* Owner() const { return owner_; }

    // As a form's window: a failing redraw is reported, never unwound through FLTK.
    void flush() override
    {
        Guarded([this] { Fl_Window::flush(); });
    }

    void show() override
    {
        Fl_Window::show();
        SetWindowNames(*this, caption_, caption_);   // over the names the new X window was given
    }

    int handle(int event) override
    {
        if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && HandleKey()) {
            return 1;
        }
        return Fl_Window::handle(event);
    }

private:
    bool HandleKey()
    {
        const int key = Fl::event_key();
        if ((Fl::event_state() & FL_CTRL) != 0 && key == 'c') {
            Fl::copy(text_.c_str(), static_cast<int>(text_.size()), 1);
            return true;
        }
        if (key == FL_Enter || key == FL_KP_Enter || key == FL_Escape) {
            hide();
            return true;
        }
        return false;
    }

    std::string caption_;
    std::string text_;
    Fl_Window* owner_;
    TStopIcon icon_;
    TMessageText message_;
    Fl_Button ok_;
};

TMessageBox::TMessageBox(std::string_view caption, std::string_view text, TMessageBoxIcon icon)
{
    EnsureDisplay();
    const bool withIcon = icon == TMessageBoxIcon::Stop;
    Fl_Window* owner = ActiveWindow();
    std::string utf8Text = MessageBoxText(text);
    const TRect workArea = WorkAreaFor(owner);
    const TBoxLayout layout = LayOutMessageBox(Measure(caption, utf8Text, workArea), withIcon, workArea, ScaleToScreen);
    peer_ = std::make_unique<TPeer>(caption, std::move(utf8Text), withIcon, owner, layout);
}

TMessageBox::~TMessageBox() = default;

void TMessageBox::ShowModal(const std::function<bool()>& abandoned)
{
    peer_->show();
    Fl_Window* owner = peer_->Owner();
    if (owner != nullptr) {
        SetTransientFor(*peer_, *owner);
    }
    while (peer_->shown() && !abandoned()) {
        WaitForMessage();
    }
    peer_->hide();
    if (owner != nullptr && owner->shown()) {
        Activate(owner);
    }
}

std::string MessageBoxText(std::string_view cp932)
{
    try {
        return ToDisplayText(cp932);
    } catch (const Exception&) {
        // Converted character by character, so that only what has no counterpart is lost.
    }
    std::string utf8;
    for (std::size_t i = 0; i < cp932.size();) {
        const std::size_t length = winapi::Cp932CharLength(cp932, i);
        try {
            utf8 += ToDisplayText(cp932.substr(i, length));
            i += length;
        } catch (const Exception&) {
            // Only the byte that cannot start a character is lost: what follows it may be text.
            utf8 += Unshowable;
            i += 1;
        }
    }
    return utf8;
}
