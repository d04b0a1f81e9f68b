#pragma once

// An alert on how device identifiers are used, which comes back until the player closes it.

#include <optional>

namespace zarvelo {
struct Core;
}

namespace zarvelo::eu_policy {

/// 1 at first, and 0 once the alert has been closed. Nothing when the record lacks the number.
std::optional<double> load_eu_privacy(const Core& core);

/// Shows the alert while `load_eu_privacy` is 1.
void show(Core& core);

}  // namespace zarvelo::eu_policy
