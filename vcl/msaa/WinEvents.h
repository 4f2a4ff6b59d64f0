// TWinEvents: the model's events as the WinEvents that an MSAA reader hears,
// each naming its object as the form's client object resolves it.
#pragma once

// What the system tells of a window itself (shown, hidden, activated) it tells;
// what it cannot know is told here: the focus and the texts within a form, the
// controls shown and hidden, names and states, a dialog's start and end, and the
// objects that go: a form's client object as the form goes, a control only
// where it was told of before and its form is still there.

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
