#pragma once

#include "platform/lifetime.hpp"

namespace zarvelo {

struct Core;

struct ErrorHandler {
    Handle listener;
    /// Counts down with every error of a debug build. Below 0, errors reach the platform.
    int countdown = 9;
};

namespace utils {

/// From now on unhandled errors are reported, and the game goes on; a debug build also shows them.
/// With `stop`, they end the game again.
void handleErrors(Core& core, bool stop = false);

}  // namespace utils
}  // namespace zarvelo
