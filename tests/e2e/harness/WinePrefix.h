// A Wine prefix of the tests' own for the Windows program: made once, with font
// replacements that show Japanese in the program's fonts and in Wine's interface
// fonts; its wineserver, and every Wine process with it, ended when the object goes.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"

#include <map>
#include <string>
#include <vector>

namespace e2e {

class WinePrefix {
public:
    // Makes the prefix at path unless it is there already, on the display given.
    WinePrefix(std::string path, const std::string& displayName);
    ~WinePrefix();
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    // What a Wine process of this prefix needs besides the harness's environment.
    std::map<std::string, std::string> Environment(const std::string& displayName) const;
    // wine64 and its arguments: the program to run, Windows or Wine's own.
    std::vector<std::string> Command(const std::vector<std::string>& arguments) const;
    // Ends the prefix's wineserver and every Wine process of the prefix with it.
    void Stop() const;
    // Runs a Wine program of this prefix to its end; throws if it fails or overruns.
    void Run(const std::vector<std::string>& arguments, const std::string& displayName) const;

private:
    void Make(const std::string& displayName) const;
    void WaitForServer() const;

    std::string path_;
};

}  // namespace e2e
