// Starting the private session bus, reading its address, and ending it with
// whatever the session started.
#include "tests/e2e/harness/SessionBus.h"

#include "tests/e2e/harness/OtherProcesses.h"
#include "tests/e2e/harness/Pipe.h"

namespace e2e {

SessionBus::SessionBus() : runtimeDirectory_("session")
{
    try {
        Pipe address("the session bus's address");
        ChildOptions session;
        session.argv = {"dbus-daemon", "--session", "--nofork", "--nopidfile",
                        "--address=unix:path=" + RuntimeDirectory() + "/bus", "--print-address"};
        session.standardOutput = address.WriteEnd();
        daemon_ = std::make_unique<ChildProcess>(session);
        address.CloseWriteEnd();
        address_ = address.ReadLine(Deadline(kDefaultTimeout), "the session bus's address");
    } catch (...) {
        Stop();
        throw;
    }
}

SessionBus::~SessionBus()
{
    Stop();
}

void SessionBus::Stop()
{
    // What the bus started, and what left it for init, carry the session's
    // runtime directory in their environment.
    daemon_.reset();
    EndProcesses(ProcessesWith("XDG_RUNTIME_DIR=" + RuntimeDirectory()));
}

std::map<std::string, std::string> SessionBus::Environment() const
{
    return {{"DBUS_SESSION_BUS_ADDRESS", address_}, {"XDG_RUNTIME_DIR", RuntimeDirectory()}};
}

}  // namespace e2e
