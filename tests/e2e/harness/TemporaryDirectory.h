// A directory of the harness's own under /tmp for one test or one service of
// its desktop, removed with everything in it when the object goes away.
#pragma once

#include <string>

namespace e2e {

class TemporaryDirectory {
public:
    // purpose goes into the directory's name, which tells whose one left behind is.
    explicit TemporaryDirectory(const std::string& purpose);
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& Path() const { return path_; }
    // A copy of an executable under another file name, in this directory.
    std::string CopyAs(const std::string& executable, const std::string& fileName) const;

private:
    std::string path_;
};

}  // namespace e2e
