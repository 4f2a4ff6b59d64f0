// The common half of every peer on the page: an element made for its control,
// known by its number, which the page's events name; and the peer interface
// over it.
#pragma once

#include "vcl/controls/Control.h"
#include "vcl/toolkit/ControlPeers.h"
#include "vcl/web/Dom.h"

#include <span>
#include <string>

class TWebElement {
public:
    // Makes the element of kind for control inside parent's (none: a window on the page).
    TWebElement(TControl& control, TWebKind kind, TControlPeer* parent);
    virtual ~TWebElement();
    TWebElement(const TWebElement&) = delete;
    TWebElement& operator=(const TWebElement&) = delete;

    int Id() const { return id_; }
    TControl* Control() const { return control_; }

    // An event of the page for this element. What the control does with it may
    // free the element: nothing of it is touched afterwards.
    virtual void Handle(const TWebEvent& event);

private:
    TControl* control_;
    int id_;
};

// The element the page numbers id, or null once it is gone.
TWebElement* ElementOf(int id);
// The element of a peer of this back end.
int IdOf(TControlPeer& peer);
// The control of the element id, or null once either is gone.
TControl* ControlOf(int id);

// The halves of the peers' work that do not depend on the peer's interface.
void ShowFont(int id, const TPeerFont& font);
void ShowText(int id, const std::string& utf8);
void ArrangeElements(int id, std::span<TControlPeer* const> children);

template <class Interface>
class TWebPeer : public Interface, public TWebElement {
public:
    TWebPeer(TControl& control, TWebKind kind, TControlPeer* parent) : TWebElement(control, kind, parent) {}

    void SetBounds(const TRect& bounds) override { vclweb_set_bounds(Id(), bounds.X, bounds.Y, bounds.W, bounds.H); }
    void SetVisible(bool visible) override { vclweb_set_visible(Id(), visible ? 1 : 0); }
    void SetEnabled(bool enabled) override { vclweb_set_enabled(Id(), enabled ? 1 : 0); }
    void SetFont(const TPeerFont& font) override { ShowFont(Id(), font); }
    void SetColor(TRgb color) override { vclweb_set_color(Id(), RgbOf(color)); }
    void SetText(const std::string& utf8) override { ShowText(Id(), utf8); }
    void SetFocus() override { vclweb_focus(Id()); }
    void Invalidate() override {}   // the page draws its elements itself
    void ArrangeChildren(std::span<TControlPeer* const> children) override { ArrangeElements(Id(), children); }
    // Events come from the program's own wait, never from inside a control's call: at once.
    void Destroy() override { delete this; }
};
