// TImage and its peer.
#include "vcl/controls/Image.h"

#include "vcl/toolkit/Toolkit.h"

TImage::TImage(TComponent* owner) : TControl(owner)
{
    // Starts as a 105 by 105 box at the parent's top left, until moved.
    SetBounds(0, 0, 105, 105);
}

TPeerPtr<TControlPeer> TImage::CreatePeer()
{
    return Toolkit().CreateImagePeer(*this, ParentPeer());
}
