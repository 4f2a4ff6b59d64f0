// The peers' common work: the elements' numbers, fonts, texts and order, and
// the events every control answers the same way (keys, clicks).
#include "vcl/web/WebPeer.h"

#include "vcl/controls/Form.h"

#include <unordered_map>
#include <vector>

namespace {

std::unordered_map<int, TWebElement*>& Elements()
{
    static std::unordered_map<int, TWebElement*> elements;
    return elements;
}

// A key on the element id: its control first (KeyDown, then the characters it
// types), then its form's dialog keys, then the focus cycle for Tab.
void SendKey(int id, TKeyCode key, TShiftState shift, const std::string& typed)
{
    TControl* control = ControlOf(id);
    if (control == nullptr || control->KeyDown(key, shift)) {
        return;   // the control may be gone: each step asks for it afresh
    }
    control = ControlOf(id);
    if (control == nullptr || (!typed.empty() && (shift & (ssCtrl | ssAlt)) == 0 && control->KeyPress(typed))) {
        return;
    }
    control = ControlOf(id);
    TForm* form = control != nullptr ? GetParentForm(*control) : nullptr;
    if (form == nullptr || form->DialogKey(key, shift)) {
        return;
    }
    if (key == VK_TAB && (shift & (ssCtrl | ssAlt)) == 0) {
        vclweb_focus_next(id, (shift & ssShift) != 0 ? 1 : 0);
    }
}

} // namespace

TWebElement::TWebElement(TControl& control, TWebKind kind, TControlPeer* parent)
    : control_(&control),
      id_(vclweb_create(static_cast<int>(kind), parent != nullptr ? IdOf(*parent) : 0, control.Name().data(),
                        Length(control.Name())))
{
    Elements()[id_] = this;
}

TWebElement::~TWebElement()
{
    Elements().erase(id_);
    vclweb_destroy(id_);
}

void TWebElement::Handle(const TWebEvent& event)
{
    switch (event.Kind) {
    case TWebEventKind::Key:
        SendKey(id_, static_cast<TKeyCode>(event.A), static_cast<TShiftState>(event.B), event.Text);
        break;
    case TWebEventKind::Click:
        control_->Click();   // which may free this element
        break;
    default:
        break;
    }
}

TWebElement* ElementOf(int id)
{
    const auto found = Elements().find(id);
    return found != Elements().end() ? found->second : nullptr;
}

int IdOf(TControlPeer& peer)
{
    const auto* element = dynamic_cast<const TWebElement*>(&peer);
    return element != nullptr ? element->Id() : 0;
}

TControl* ControlOf(int id)
{
    const TWebElement* element = ElementOf(id);
    return element != nullptr ? element->Control() : nullptr;
}

void ShowFont(int id, const TPeerFont& font)
{
    vclweb_set_font(id, font.Name.data(), Length(font.Name), font.PixelHeight, RgbOf(font.Color), font.Style);
}

void ShowText(int id, const std::string& utf8)
{
    vclweb_set_text(id, utf8.data(), Length(utf8));
}

void ArrangeElements(int id, std::span<TControlPeer* const> children)
{
    std::vector<int> ids;
    for (TControlPeer* child : children) {
        ids.push_back(IdOf(*child));
    }
    vclweb_arrange(id, ids.data(), static_cast<int>(ids.size()));
}
