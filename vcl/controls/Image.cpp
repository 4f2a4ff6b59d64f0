// TImage and its peer.
#include "vcl/controls/Image.h"

#include "vcl/accessibility/ControlAccessible.h"
#include "vcl/toolkit/Toolkit.h"

TImage::TImage(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 105, 105);
}

std::unique_ptr<TAccessible> TImage::CreateAccessible()
{
    return std::make_unique<TControlAccessible>(*this, TAccessibleRole::Icon);
}

TPeerPtr<TControlPeer> TImage::CreatePeer()
{
    return Toolkit().CreateImagePeer(*this, ParentPeer());
}
