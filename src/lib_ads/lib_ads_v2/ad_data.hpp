#pragma once

#include "lib_ads/lib_ads_v2/limits.hpp"

namespace zarvelo {
struct Core;
}

namespace zarvelo::ads {

/// What the ad core remembers from one run to the next.
struct AdData {
    /// When the server last answered a request for the configuration.
    std::optional<Date> last_update;
    /// When the time rule last let an interstitial show.
    std::optional<Date> last_suspend;
    /// By placement name.
    std::map<std::string, ShowHistory, std::less<>> shows;
};

/// Makes the file if there is none. What cannot be read of it counts as absent.
AdData load_data_file(Core& core);
void save_data_file(Core& core, const AdData& data);

}  // namespace zarvelo::ads
