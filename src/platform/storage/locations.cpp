#include "platform/storage/locations.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zarvelo {

std::string resource_directory() {
    return ZARVELO_ASSETS;
}

TemporaryDirectory::TemporaryDirectory()
    : path_(std::filesystem::temp_directory_path() / "zarvelo-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zarvelo
