#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/debug_printer.hpp"
#include "core/settings.hpp"

namespace zarvelo {

/// What the ad core, the house ads and the adapters share.
class LibAdsUtils {
public:
    using DeviceList = std::vector<std::string>;

    /// Hashed ids of the devices that are to get test ads.
    struct TestDevices {
        DeviceList play, itunes;
    };
    struct Record {
        std::string category, action;
        std::optional<std::string> label;
    };

    static constexpr const char* ADID_FILENAME = "adid.json";
    static constexpr bool vungle_restrict_device_id = true;

    explicit LibAdsUtils(Core& core);

    TestDevices TEST_DEVICES;
    /// The device's advertising id, or the random UUID that stands for it.
    std::optional<std::string> ADID;
    const bool use_android_plugins;
    /// Whether the GDPR applies. Every configuration that the ad core applies sets it.
    bool gdpr_request;
    const bool gdpr_consent;

    /// Reports to the analytics services.
    void log(const Record& record) const;

    /// By default the list of this edition's store. Null for a store that has none.
    const DeviceList* get_test_devices(std::optional<Edition> store = std::nullopt) const;

    std::optional<std::string> load_adid();
    void save_adid(std::string adid, bool uuid = false);

    /// Prints a provider table with every network switched on, for a developer to start from.
    void get_lib_ads_config_json() const;

private:
    Core& core_;
    DebugPrinter print_;
};

/// How a query to the maker's ad server names the versions of the app and of its platform.
std::string version_query(const Core& core);

}  // namespace zarvelo
