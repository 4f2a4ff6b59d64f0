// The accessibility model's hub: the one listener and the events handed to it.
#include "vcl/accessibility/Accessible.h"

namespace {

// The single listener for every Notify call; null means no one listens, and the hub's Hearing
// check then drops each control change before any object is made for it.
TAccessibilityListener* listener = nullptr;

} // namespace

void SetAccessibilityListener(TAccessibilityListener* newListener)
{
    listener = newListener;
}

bool AccessibilityListening()
{
    return listener != nullptr;
}

void NotifyAccessible(const TAccessibleEvent& event)
{
    if (listener != nullptr) {
        listener->AccessibleEvent(event);
    }
}

void NotifyStateChange(TAccessible& source, TAccessibleState state, bool value)
{
    // Only kind and source go through the constructor; State and Value are set afterwards, as for
    // any event that needs more than those two.
    TAccessibleEvent event{TAccessibleEventKind::StateChanged, &source};
    event.State = state;
    event.Value = value;
    NotifyAccessible(event);
}

void NotifyAccessible(TAccessibleEventKind kind, TAccessible& source)
{
    NotifyAccessible(TAccessibleEvent{kind, &source});
}
