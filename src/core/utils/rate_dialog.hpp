#pragma once

namespace zarvelo {
struct Core;
}

namespace zarvelo::utils {

/// Asks for a rating if one is due, and answers whether it did. It asks only after a patient has
/// left happy, at most once a day, and never again after "Rate".
bool rateDialog(Core& core);

}  // namespace zarvelo::utils
