#include "lib_ads/lib_ads_config.hpp"

namespace zarvelo::ads {

ProviderKeys provider_map(std::optional<AdsProviderMode> mode, Edition store,
                          std::span<const ProviderRow> table) {
    if (mode == AdsProviderMode::fyber) return {"fyber", "admob"};
    if (mode == AdsProviderMode::appodeal) return {"appodeal", "chartboost"};
    if (mode != AdsProviderMode::config) return {};

    ProviderKeys keys;
    for (const ProviderRow& row : table) {
        if ((store == Edition::play && row.play) || (store == Edition::amazon && row.amazon) ||
            (store == Edition::itunes && row.itunes)) {
            keys.insert(row.key);
        }
    }
    return keys;
}

}  // namespace zarvelo::ads
