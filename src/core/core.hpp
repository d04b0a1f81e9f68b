#pragma once

#include "core/settings.hpp"
#include "platform/platform.hpp"

namespace zarvelo {

/// The core's services and state, which live for the whole run.
struct Core {
    Platform& platform;
    Settings morvik_settings;
};

}  // namespace zarvelo
