// A file in a directory of its own that takes a program's standard error
// (ChildOptions::standardError), read back once the program has ended.
#pragma once

#include "tests/e2e/harness/TemporaryDirectory.h"

#include <string>

namespace e2e {

class StandardErrorFile {
public:
    StandardErrorFile();
    ~StandardErrorFile();
    StandardErrorFile(const StandardErrorFile&) = delete;
    StandardErrorFile& operator=(const StandardErrorFile&) = delete;

    // The harness's descriptor of the file, to hand to the program.
    int Fd() const { return fd_; }
    // What has been written to it so far.
    std::string Text() const;

private:
    TemporaryDirectory directory_;
    std::string path_;
    int fd_ = -1;
};

}  // namespace e2e
