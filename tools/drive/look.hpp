#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zarvelo {

class Headless;

/// What would be drawn (`nodes`), what was started and opened since the last look (`sounds`,
/// `urls`), and how much of everything exists (`live`).
nlohmann::json look(Headless& host);

}  // namespace zarvelo
