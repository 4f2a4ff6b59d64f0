// The guard of every call that ATK, which is C, makes into the module: nothing
// may unwind into it.
#pragma once

// Runs work; where it throws, the call answers failed.
template <class Result, class Work>
Result Safely(Result failed, Work work) noexcept
{
    try {
        return work();
    } catch (...) {
        return failed;
    }
}
