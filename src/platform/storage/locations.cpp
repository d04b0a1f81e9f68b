/*
 * Finds the directory of the program's assets, and makes temporary directories that are removed
 * with their owner.
 */
#include "platform/storage/locations.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zarvelo {

std::string resource_directory() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // A program at /usr/bin/game looks in /usr/share/zarvelo.
    const auto installed = program.parent_path().parent_path() / "share/zarvelo";
    return !error && std::filesystem::is_directory(installed, error) ? installed.string()
                                                                     : ZARVELO_ASSETS;
}

TemporaryDirectory::TemporaryDirectory()
    : path_(std::filesystem::temp_directory_path() / "zarvelo-XXXXXX") {
    // mkdtemp() writes the name it chose over the six X's, so path_ then holds the real path.
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code, as a destructor must not throw.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zarvelo
