// The calls queued for the message loop, which every back end's loop runs the same way.
#include "vcl/toolkit/Toolkit.h"

#include "vcl/controls/DispatchGuard.h"

#include <utility>

void TToolkit::Queue(std::function<void()> call)
{
    queuedCalls_.push_back(std::move(call));
    WakeLoop();
}

// A call may queue another, which waits for the next wake-up.
void TToolkit::RunQueuedCalls()
{
    std::deque<std::function<void()>> calls;
    calls.swap(queuedCalls_);
    for (const auto& call : calls) {
        Guarded(call);
    }
}
