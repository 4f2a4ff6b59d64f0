// WinEventListener: the helper's lines read as they come, without blocking.
#include "tests/e2e/harness/WinEventListener.h"

#include "tests/e2e/harness/Deadline.h"

#include <fcntl.h>
#include <poll.h>

#include <stdexcept>

namespace e2e {

namespace {
// Long enough for Wine to start a process on a loaded machine.
constexpr milliseconds kStartTimeout{60000};
// The helper's own limit, past which it ends by itself: a test's whole length.
constexpr const char* kHelperSeconds = "600";
}  // namespace

WinEventListener::WinEventListener(const ProgramCommand& helper, const std::string& title,
                                   const std::string& displayName)
    : input_("the standard input of " + helper.executable), output_("the standard output of " + helper.executable)
{
    // The helper gets the title and kHelperSeconds as extra arguments.
    ChildOptions options = helper.With({title, kHelperSeconds}).OnDisplay(displayName);
    options.standardInput = input_.ReadEnd();
    options.standardOutput = output_.WriteEnd();
    process_ = std::make_unique<ChildProcess>(options);
    // Closing the harness's copies of the ends the helper uses means the destructor's closing of
    // input_'s write end gives the helper end of input, and output_ reads end once the helper has
    // ended.
    input_.CloseReadEnd();
    output_.CloseWriteEnd();
    // Non-blocking, so ReadAll takes only what is already there; Read does its waiting in poll.
    fcntl(output_.ReadEnd(), F_SETFL, O_NONBLOCK);
    // This first wait, with found_ still zero, gets kStartTimeout (60 s) rather than
    // kDefaultTimeout.
    WaitFor([](const std::string& line) { return line == "ready"; }, helper.executable + " to set its hook");
}

WinEventListener::~WinEventListener()
{
    input_.CloseWriteEnd();
    // A helper that has not ended within kDefaultTimeout of losing its input is stopped.
    if (!process_->WaitForExit(kDefaultTimeout)) {
        process_->Stop();
    }
}

void WinEventListener::Read(milliseconds wait)
{
    pollfd readable{output_.ReadEnd(), POLLIN, 0};
    // poll's result is not needed: either way the non-blocking read takes whatever has come, which
    // may be nothing.
    poll(&readable, 1, static_cast<int>(wait.count()));
    partial_ += output_.ReadAll();
    // Only whole lines move to lines_; a trailing fragment waits in partial_ for the next Read, so
    // "a\r\nb" adds "a" and leaves "b".
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
        std::string line = partial_.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();   // the console's line ends
        }
        lines_.push_back(std::move(line));
        partial_.erase(0, end + 1);
    }
}

const std::vector<std::string>& WinEventListener::Lines()
{
    Read(milliseconds{0});
    return lines_;
}

std::vector<std::string> WinEventListener::WaitFor(const std::function<bool(const std::string&)>& wanted,
                                                   const std::string& what)
{
    Deadline deadline(found_ == 0 ? kStartTimeout : kDefaultTimeout);
    const std::size_t from = found_;
    for (;;) {
        for (; found_ < lines_.size(); ++found_) {
            if (wanted(lines_[found_])) {
                ++found_;
                return {lines_.begin() + static_cast<std::ptrdiff_t>(from),
                        lines_.begin() + static_cast<std::ptrdiff_t>(found_)};
            }
        }
        if (deadline.Expired()) {
            throw TimeoutError(what, deadline.Timeout());
        }
        // Once the helper has ended, one last read takes what it wrote before; if that adds no
        // line the wait fails, otherwise the new lines are checked first.
        if (process_->Poll()) {
            Read(milliseconds{0});
            if (found_ == lines_.size()) {
                throw std::runtime_error(what + ": the listener ended first");
            }
            continue;
        }
        // Waits at most 50 ms at a time, so that the helper's end and the deadline are checked
        // often.
        Read(std::min(deadline.Remaining(), milliseconds{50}));
    }
}

}  // namespace e2e
