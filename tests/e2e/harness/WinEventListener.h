// The tests' listener to a Windows program's WinEvents (wine/MsaaEvents.cpp),
// run under Wine beside the program: started once the program's window shows,
// its lines collected as they come, ended by closing its standard input.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/Pipe.h"
#include "tests/e2e/harness/ProgramCommand.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

class WinEventListener {
public:
    // Runs helper on the display, for the program's window titled title, and
    // returns once its hook is set.
    WinEventListener(const ProgramCommand& helper, const std::string& title, const std::string& displayName);
    ~WinEventListener();
    WinEventListener(const WinEventListener&) = delete;
    WinEventListener& operator=(const WinEventListener&) = delete;

    // Waits until a line that wanted accepts has come, after those that an
    // earlier wait found, and gives the lines that came up to it and it; what
    // names what is awaited in the failure.
    std::vector<std::string> WaitFor(const std::function<bool(const std::string&)>& wanted, const std::string& what);
    // Every line that has come so far.
    const std::vector<std::string>& Lines();

private:
    void Read(milliseconds wait);

    Pipe input_;
    Pipe output_;
    std::unique_ptr<ChildProcess> process_;
    std::string partial_;
    std::vector<std::string> lines_;
    std::size_t found_ = 0;   // the lines that the waits have passed
};

}  // namespace e2e
