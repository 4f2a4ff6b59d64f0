// The guard that every call from the toolkit into program code runs under, as
// a hook: the application object installs its own, so that the controls, the
// windows and the loop's plumbing need not know the application.
#pragma once

#include <functional>

// Runs work and handles whatever escapes it; it must not throw.
using TDispatchGuard = void (*)(const std::function<void()>& work) noexcept;

// Installed once, by the application object when it is created.
void SetDispatchGuard(TDispatchGuard guard);

// Runs work under the installed guard. With none installed (a test without
// an application object) work runs as it is, and a failure goes on to the caller.
void Guarded(const std::function<void()>& work);
