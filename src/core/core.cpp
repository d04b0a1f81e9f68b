#include "core/core.hpp"

namespace zarvelo {

Core::Core(Platform& platform) : Core(platform, make_settings({}, platform)) {}

Core::Core(Platform& platform, Settings settings)
    : platform(platform), morvik_settings(std::move(settings)) {}

Core::~Core() {
    platform.shut_down();
}

}  // namespace zarvelo
