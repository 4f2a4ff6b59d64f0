// TWinEvents: the model's events as the WinEvents that an MSAA reader hears,
// each naming its object as the form's client object resolves it.
#pragma once

// What the system tells of a window itself (shown, hidden, activated, gone) it
// tells; what the system cannot know (the focus and texts within a form, the
// controls shown, a dialog's start and end) is told here. A control whose form
// went before it goes with the form's window and is not told of again.

#include "vcl/win32/SystemHeaders.h"

#include <vector>

class TAccessible;
struct TAccessibleEvent;

struct TWinEvent {
    DWORD Event;
    TAccessible* Form;   // whose window's client object the event names
    long ChildId;        // CHILDID_SELF for the form itself
};

class TWinEvents {
public:
    std::vector<TWinEvent> Of(const TAccessibleEvent& event);

private:
    // The object whose text changed, until the caret's news that ends the change.
    TAccessible* textChanged_ = nullptr;
};
