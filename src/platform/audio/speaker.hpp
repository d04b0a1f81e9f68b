#pragma once

#include <memory>

#include "platform/audio/output.hpp"

namespace zarvelo {

class Log;

/// The computer's audio device, for `Audio::attach`. Null, with a line in the log, when it has
/// none. Only one can be open at a time.
std::unique_ptr<AudioOutput> open_speaker(Log& log);

}  // namespace zarvelo
