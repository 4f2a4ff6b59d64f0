// The common half of every FLTK peer: a widget that is also the peer interface,
// and the link back to the control that it shows.
#pragma once

#include "vcl/controls/Control.h"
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

// The halves of the peers' work that do not depend on the widget's class, kept
// out of the template so that the program carries them once.
// Places widget at bounds in its parent's client area (FLTK counts in the window's).
void PlaceWidget(Fl_Widget& widget, const TRect& bounds);
void ShowLabelFont(Fl_Widget& widget, const TPeerFont& font);
// Puts the children's widgets into group in the order of the focus cycle.
void OrderChildren(Fl_Group& group, std::span<TControlPeer* const> children);
// Takes widget out of its parent and deletes it: at once, or, while FLTK is
// inside its event handling, once FLTK is out.
void DeleteWidget(Fl_Widget& widget, bool handling);
// The key event FLTK is handling goes to control first: KeyDown, then the
// characters it types. True where the control used it.
bool SendKeyToControl(TControl& control);

template <class Widget, class Interface>
class TWidgetPeer : public Widget, public Interface, public TPeerLink {
public:
    template <class... Args>
    explicit TWidgetPeer(TControl& control, Args&&... args)
        : Widget(std::forward<Args>(args)...), TPeerLink(control)
    {
    }

    void SetBounds(const TRect& bounds) override { PlaceWidget(*this, bounds); }
    void SetVisible(bool visible) override { visible ? this->show() : this->hide(); }
    void SetEnabled(bool enabled) override { enabled ? this->activate() : this->deactivate(); }
    void SetFont(const TPeerFont& font) override { ShowLabelFont(*this, font); }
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
            OrderChildren(*this, children);
        }
    }
    void Destroy() override
    {
        Unlink();
        DeleteWidget(*this, Handling());
    }

    int handle(int event) override
    {
        const THandling handling(*this);
        if (event == FL_KEYBOARD && Fl::focus() == this && Control() != nullptr && SendKeyToControl(*Control())) {
            return 1;
        }
        return HandleEvent(event);
    }

protected:
    // The widget's own handling of an event that the control did not take.
    virtual int HandleEvent(int event) { return Widget::handle(event); }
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
