#pragma once

#include <string>

namespace zarvelo {

/// Where this program's pictures and sounds are: installed beside it, or else in the build tree.
std::string resource_directory();

/// A new, empty directory that is deleted, with all in it, when this goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace zarvelo
