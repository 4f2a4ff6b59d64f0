// The peers' common work: the elements' numbers, fonts, texts and order, and
// the events every control answers the same way (keys, clicks).
#include "vcl/web/WebPeer.h"

#include "vcl/web/MessageLoop.h"

#include <unordered_map>
#include <vector>

namespace {

std::unordered_map<int, TWebElement*>& Elements()
{
    static std::unordered_map<int, TWebElement*> elements;
    return elements;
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
