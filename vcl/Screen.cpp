// The screen object and the scaling of designed lengths to it.
#include "vcl/Screen.h"

#include "vcl/MulDiv.h"
#include "vcl/Toolkit.h"

namespace {

constexpr int DesignPixelsPerInch = 96;

TScreen TheScreen;

} // namespace

TScreen* Screen = &TheScreen;

int TScreen::PixelsPerInch() const
{
    return Toolkit().ScreenPixelsPerInch();
}

int ScaleToScreen(int designPixels)
{
    return MulDiv(designPixels, Screen->PixelsPerInch(), DesignPixelsPerInch);
}
