// Xft.dpi as a resource of the root window; Windows' LogPixels of the current
// user, which Wine reads when a program starts (the prefix has none of its own).
#include "tests/e2e/harness/ScreenResolution.h"

#include <X11/Xatom.h>

#include <cstdio>
#include <string>

namespace e2e {
namespace {

const char* const kDesktopKey = "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n";

}  // namespace

void SetXftDpi(XClient& x, int pixelsPerInch)
{
    std::string resources = "Xft.dpi:\t" + std::to_string(pixelsPerInch) + "\n";
    XChangeProperty(x.Dpy(), x.Root(), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
    XSync(x.Dpy(), False);  // on the server before the program connects
}

ScreenResolution::ScreenResolution(ProgramSession& session, int pixelsPerInch)
{
    if (!session.Command().UnderWine()) {
        SetXftDpi(session.Screen().X(), pixelsPerInch);
        return;
    }
    char dword[9];
    std::snprintf(dword, sizeof dword, "%08x", static_cast<unsigned>(pixelsPerInch));
    wine_.emplace(session, std::string("REGEDIT4\n\n") + kDesktopKey + "\"LogPixels\"=dword:" + dword + "\n",
                  std::string("REGEDIT4\n\n") + kDesktopKey + "\"LogPixels\"=-\n");
}

void ScreenResolution::Restore()
{
    if (wine_) {
        wine_->Undo();
    }
}

}  // namespace e2e
