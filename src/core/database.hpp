#pragma once

// "options.data": the answer to the rate prompt, and the date of the daily gift.

#include <optional>

#include "platform/loop/clock.hpp"

namespace zarvelo {
struct Core;
}

namespace zarvelo::database {

enum class RateChoice { later = 1, rated = 2 };

struct RateAnswer {
    std::optional<RateChoice> choice;
    /// At first, when the file was made.
    std::optional<Date> date;
};

/// Makes the file, unless it exists. When the file could not take what was last set, which holds
/// for the run all the same, this tries again to write it.
void create(Core& core);

void setRateDialog(Core& core, RateChoice choice, Date date);
RateAnswer getRateDialog(const Core& core);

void setGift(Core& core, Date date);
/// Nothing before the first gift.
std::optional<Date> getGift(const Core& core);

}  // namespace zarvelo::database
