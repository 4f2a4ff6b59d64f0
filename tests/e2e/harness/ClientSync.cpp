// A drag that enters, moves once and leaves: the target's XdndStatus reply to
// the move is the sign that it has caught up.
#include "tests/e2e/harness/ClientSync.h"

#include "tests/e2e/harness/DragAndDrop.h"

namespace e2e {

void SyncWithClient(XClient& x, Window window, int clientX, int clientY)
{
    int rootX = 0;
    int rootY = 0;
    Window child = None;
    XTranslateCoordinates(x.Dpy(), window, x.Root(), clientX, clientY, &rootX, &rootY, &child);
    XdndDrag probe(x, window);
    probe.MoveTo(rootX, rootY);
    probe.Leave();
}

}  // namespace e2e
