// The installed dispatch guard.
#include "vcl/controls/DispatchGuard.h"

namespace {

TDispatchGuard installedGuard = nullptr;

} // namespace

void SetDispatchGuard(TDispatchGuard guard)
{
    installedGuard = guard;
}

void Guarded(const std::function<void()>& work)
{
    if (installedGuard != nullptr) {
        // The guard type is noexcept, so a failure of work has to end inside it instead of
        // reaching Guarded's caller.
        installedGuard(work);
    } else {
        work();
    }
}
