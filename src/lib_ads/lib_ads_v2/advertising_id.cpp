/*
 * Finds an advertising id before the ad core goes on. A saved id is used at once; otherwise the
 * plugin is asked and then polled each second.
 */
#include "lib_ads/lib_ads_v2/advertising_id.hpp"

#include "core/core.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "platform/device/device_id.hpp"

namespace zarvelo::ads {

AdvertisingId::AdvertisingId(Core& core, LibAdsUtils& lib_ads_utils)
    : core_(core), lib_ads_utils_(lib_ads_utils) {
    const Settings& settings = core.morvik_settings;
    // Where this fails, plugin_ stays null and obtain does not wait.
    if (settings.enterpriseBuild && !settings.nativeutils_disabled &&
        !core.platform.device.simulator) {
        plugin_ = core.platform.plugins.find<DeviceIdPlugin>();
    }
    if (plugin_) plugin_->SetDebugMode(settings.debug);
}

void AdvertisingId::obtain(Callback done) {
    if (lib_ads_utils_.load_adid() || !plugin_) return done();

    plugin_->requestAdvertisingId_async();
    auto poll = [this, done = std::move(done), polls_left = 10]() mutable {
        const auto id = plugin_->getStoredAdvertisingId();
        // Nine empty polls return here. The tenth brings polls_left to 0 and goes on with a random
        // UUID, saved with its uuid flag set.
        if (!id && --polls_left > 0) return;
        cancel();
        lib_ads_utils_.save_adid(id ? *id : plugin_->get_random_UUID(), !id);
        done();
    };
    check_adid_timer_ = core_.platform.timers.every(*this, 1s, std::move(poll));
}

}  // namespace zarvelo::ads
