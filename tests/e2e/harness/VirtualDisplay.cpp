// Starts Xvfb with -displayfd, so that the server itself picks a free display
// and reports it on a pipe once it accepts connections.
#include "tests/e2e/harness/VirtualDisplay.h"

#include "tests/e2e/harness/Pipe.h"

namespace e2e {

VirtualDisplay::VirtualDisplay()
{
    Pipe ready("Xvfb to report its display on");
    ChildOptions options;
    options.argv = {"Xvfb", "-displayfd", std::to_string(ready.WriteEnd()), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp"};
    options.silent = true;
    options.inheritedFd = ready.WriteEnd();
    server_ = std::make_unique<ChildProcess>(options);
    ready.CloseWriteEnd();
    // Xvfb writes the display number and a newline once it is ready.
    name_ = ":" + ready.ReadLine(Deadline(kDefaultTimeout), "Xvfb to report its display number");
}

}  // namespace e2e
