// A form's FLTK window: its fixed client area, held against the window manager
// too, its names and kind for the window manager, closing, modality, the dialog
// keys and the focus cycle.
#include "vcl/controls/DispatchGuard.h"
#include "vcl/controls/Form.h"
#include "vcl/fltk/AccessibilityHost.h"
#include "vcl/fltk/ApplicationIdentity.h"
#include "vcl/fltk/FrameExtents.h"
#include "vcl/fltk/FltkToolkit.h"
#include "vcl/fltk/WidgetPeer.h"
#include "vcl/fltk/WindowProperties.h"

#include <FL/Fl_Window.H>

namespace {

class TFormWindow : public TWidgetPeer<Fl_Window, TWindowPeer>, public TWindowStateWatcher {
public:
    // The application's title is the window's class, which the window manager
    // reads when it is shown, and its icon title (SetText); its icon is FLTK's
    // default, every window's.
    explicit TFormWindow(TForm& form) : TWidgetPeer(form, 0, 0, 1, 1)
    {
        end();
        resizable(nullptr);   // with none, the window manager is told the size is fixed
        callback(&TFormWindow::CloseRequested);
        xclass(ApplicationTitle().c_str());
    }

    void SetBounds(const TRect& bounds) override
    {
        width_ = bounds.W;
        height_ = bounds.H;
        resize(bounds.X, bounds.Y, bounds.W, bounds.H);
        size_range(bounds.W, bounds.H, bounds.W, bounds.H);
        MarkAsDialogIfModal();
    }

    // Some window managers maximise the window or fill the screen with it in
    // spite of its fixed size (fluxbox, icewm), or give it another size: it asks
    // for its own size back. Only a change is answered, so that a window manager
    // that insists gets one answer, not an endless exchange.
    void resize(int X, int Y, int W, int H) override
    {
        const bool changed = W != w() || H != h();
        Fl_Window::resize(X, Y, W, H);
        if (changed && shown() && (W != width_ || H != height_)) {
            Fl_Window::resize(x(), y(), width_, height_);   // asked of the X server, as from the program
            MarkAsDialogIfModal();
        }
    }

    // And it asks them to drop the maximised or full-screen state, once each
    // time that they put the window in it.
    void WindowStateChanged() override
    {
        const bool sized = InSizeState(*this);
        if (sized && !askedForNormalState_) {
            RequestNormalState(*this);
        }
        askedForNormalState_ = sized;
    }

    // FLTK keeps the pointers, so the caption lives here.
    void SetText(const std::string& caption) override
    {
        caption_ = caption;
        label(caption_.c_str(), ApplicationTitle().c_str());
        SetWindowNames(*this, caption_, ApplicationTitle());
    }

    // A modal window is a dialog to the window manager.
    void SetModal(bool modal) override
    {
        modal ? set_modal() : set_non_modal();
        MarkAsDialogIfModal();
    }
    void SetOwner(TWindowPeer& owner) override
    {
        owner_ = &dynamic_cast<Fl_Window&>(owner);
        MarkAsDialogIfModal();
    }
    void Activate() override { RequestActivation(*this); }
    bool Shown() const override { return const_cast<TFormWindow*>(this)->shown() != 0; }
    TPoint ClientOrigin() const override { return {x(), y()}; }
    // The toolkit places the client area (static gravity), the frame goes round it.
    TRect FrameBounds(const TRect& bounds) const override
    {
        const TFrameExtents frame = FrameExtentsOf(*this);
        return {bounds.X - frame.Left, bounds.Y - frame.Top, frame.Left + bounds.W + frame.Right,
                frame.Top + bounds.H + frame.Bottom};
    }

    TRect WorkArea() const override
    {
        TRect area;
        const int screen = Fl::screen_num(x(), y(), w(), h());
        Fl::screen_work_area(area.X, area.Y, area.W, area.H, screen);
        return area;
    }

    void show() override
    {
        Fl_Window::show();
        // Before the first flush, in the requests that map the new X window: the
        // window manager reads them as it takes the window on.
        SetWindowNames(*this, caption_, ApplicationTitle());   // over the names the new X window was given
        MarkAsDialogIfModal();
    }

    // Redraws run in the toolkit's flush, outside every event: a drawing that
    // fails goes to the error box, and its damage is cleared all the same, so
    // that it is not tried again and again.
    void flush() override
    {
        Guarded([this] { Fl_Window::flush(); });
        NoteFirstPaint();
    }

protected:
    int HandleEvent(int event) override
    {
        if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && Form() != nullptr
            && Form()->DialogKey(KeyCodeOf(Fl::event_key()), ShiftStateOf(Fl::event_state()))) {
            return 1;   // the form may be gone: touch nothing of it
        }
        const int handled = Fl_Window::handle(event);
        const bool tab = event == FL_KEYBOARD && Fl::event_key() == FL_Tab;
        if (handled || !tab || Fl::event_state(FL_CTRL | FL_ALT | FL_META)) {
            return handled;
        }
        // FLTK's focus cycle stops where it would wrap back into the group it is
        // leaving (the panel that holds every visible control): start it afresh,
        // first control for Tab, last for Shift+Tab.
        return take_focus();
    }

private:
    TForm* Form() const { return static_cast<TForm*>(Control()); }

    // Over what the toolkit sent with the size hints.
    void MarkAsDialogIfModal()
    {
        if (modal()) {
            MarkAsDialog(*this, owner_);
        }
    }

    // The close box, Alt+F4 and WM_DELETE_WINDOW, and FLTK's Escape, which a form ignores.
    static void CloseRequested(Fl_Widget* widget, void*)
    {
        const bool key = Fl::event() == FL_KEYBOARD || Fl::event() == FL_SHORTCUT;
        if (key && Fl::event_key() == FL_Escape) {
            return;
        }
        if (TForm* form = static_cast<TFormWindow*>(widget)->Form()) {
            form->CloseRequested();
        }
    }

    std::string caption_;
    Fl_Window* owner_ = nullptr;
    int width_ = 1;
    int height_ = 1;
    bool askedForNormalState_ = false;
};

} // namespace

TPeerPtr<TWindowPeer> TFltkToolkit::CreateFormPeer(TForm& form)
{
    return MakePeer<TFormWindow>(nullptr, form);
}
