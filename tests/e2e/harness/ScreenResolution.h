// The screen resolution that a program under test starts at: Xft.dpi on the
// desktop's root window for the X11 program, the system's resolution in the Wine
// prefix (LogPixels) for the Windows one.
#pragma once

#include "tests/e2e/harness/ProgramSession.h"
#include "tests/e2e/harness/WineRegistry.h"
#include "tests/e2e/harness/XClient.h"

#include <optional>

namespace e2e {

// The resources as xrdb leaves them: the X11 program reads Xft.dpi from the
// root window's RESOURCE_MANAGER when it opens the display, so this comes first.
void SetXftDpi(XClient& x, int pixelsPerInch);

class ScreenResolution {
public:
    // Before the program starts in the session.
    ScreenResolution(ProgramSession& session, int pixelsPerInch);
    // Gives the Wine prefix its own resolution back, once the program has ended;
    // throws if it cannot. Nothing to do for the desktop, which is the test's own.
    void Restore();

private:
    std::optional<WineRegistryChange> wine_;
};

}  // namespace e2e
