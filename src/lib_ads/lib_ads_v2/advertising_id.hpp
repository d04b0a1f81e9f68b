#pragma once

#include "platform/lifetime.hpp"

namespace zarvelo {
struct Core;
class DeviceIdPlugin;
class LibAdsUtils;
}  // namespace zarvelo

namespace zarvelo::ads {

/// Sees to it that the advertising id is known and saved, if the device can tell it.
class AdvertisingId : public Owner {
public:
    AdvertisingId(Core& core, LibAdsUtils& lib_ads_utils);

    /// Calls `done` at once if there is a saved id or no way to get one, else within ten seconds.
    void obtain(Callback done);
    void cancel() { check_adid_timer_.cancel(); }

private:
    Core& core_;
    LibAdsUtils& lib_ads_utils_;
    DeviceIdPlugin* plugin_ = nullptr;
    Handle check_adid_timer_;
};

}  // namespace zarvelo::ads
