// Changes to the registry of a test's Wine prefix, for the length of one test:
// imported by Wine's own regedit, as the prefix was made, and undone again.
#pragma once

#include "tests/e2e/harness/ProgramSession.h"

#include <string>

namespace e2e {

// Imports registry text (REGEDIT4; UTF-8 here, handed to regedit in UTF-16) into
// the session's prefix, with regedit on the session's display. Returns once it
// has ended; the server keeps what it imported for the programs started next.
void ImportIntoWineRegistry(ProgramSession& session, const std::string& registryText);

class WineRegistryChange {
public:
    // Imports change now, and undo with Undo(): after the programs that were to
    // see the change, before the session ends the prefix's server.
    WineRegistryChange(ProgramSession& session, const std::string& change, std::string undo);
    // Undoes the change if Undo() has not, saying so should it fail.
    ~WineRegistryChange();
    WineRegistryChange(const WineRegistryChange&) = delete;
    WineRegistryChange& operator=(const WineRegistryChange&) = delete;

    // Throws if regedit fails; does nothing the second time.
    void Undo();

private:
    ProgramSession& session_;
    std::string undo_;
    bool undone_ = false;
};

}  // namespace e2e
