/*
 * Keeps the advertising id in memory and on disk, picks the test devices for a store, and passes
 * events on to analytics. The constructor settles the store and GDPR choices from the settings.
 * load_adid and save_adid both leave the id in ADID, so later readers need not open the file
 * again. Debug builds also print each event that is reported.
 */
#include "lib_ads/lib_ads_utils.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/utils.hpp"
#include "lib_ads/lib_ads_config.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo {
namespace {

bool sells_for_android(Edition store) {
    return store == Edition::play || store == Edition::amazon || store == Edition::huawei;
}

}  // namespace

// In a release build both GDPR flags start as false, whatever the settings say. The ad core later
// replaces gdpr_request, while gdpr_consent is const and stays.
LibAdsUtils::LibAdsUtils(Core& core)
    : use_android_plugins(sells_for_android(core.morvik_settings.targetPlatform)),
      gdpr_request(core.morvik_settings.debug && core.morvik_settings.gdpr_request),
      gdpr_consent(core.morvik_settings.debug && core.morvik_settings.gdpr_consent),
      core_(core),
      print_(core, "LIB_ADS_UTILS") {}

void LibAdsUtils::log(const Record& record) const {
    // This switch silences the debug print as well as the analytics.
    if (core_.morvik_settings.lib_ads_logging_disabled) return;
    if (core_.morvik_settings.debug) {
        Json fields{{"category", record.category}, {"action", record.action}};
        if (record.label) fields["label"] = *record.label;
        core_.platform.log.print("-- LIB_ADS_UTILS.log -------------------------------");
        utils::print_r(core_, fields, "LIB_ADS_UTILS.log");
        core_.platform.log.print("----------------------------------------------------");
    }
    utils::logEvent(core_, record.category, record.action, record.label);
}

const LibAdsUtils::DeviceList* LibAdsUtils::get_test_devices(std::optional<Edition> store) const {
    const Edition edition = store.value_or(core_.morvik_settings.targetPlatform);
    // The Amazon and Huawei editions share the Play list, as all three run on Android.
    if (sells_for_android(edition)) return &TEST_DEVICES.play;
    return edition == Edition::itunes ? &TEST_DEVICES.itunes : nullptr;
}

std::optional<std::string> LibAdsUtils::load_adid() {
    const auto file = utils::loadTable(core_, ADID_FILENAME);
    auto saved = file ? json::text(*file, "adid") : std::nullopt;
    // An empty id counts as none, and ADID then keeps the value it had.
    if (!saved || saved->empty()) {
        print_("ADID not saved");
        return std::nullopt;
    }
    print_("using saved ADID: {}", *saved);
    return ADID = std::move(saved);
}

void LibAdsUtils::save_adid(std::string adid, bool uuid) {
    if (adid.empty()) return;
    utils::saveTable(core_, {{"adid", adid}, {"uuid", uuid}}, ADID_FILENAME);
    print_("saved new ADID: {}", adid);
    // Moved last, because the file and the print above still need the text.
    ADID = std::move(adid);
}

void LibAdsUtils::get_lib_ads_config_json() const {
    Json networks;
    for (const ads::ProviderRow& row : ads::lib_ads_config) {
        if (row.key != ads::house_ads_key) networks[row.key] = true;
    }
    const Json table{{"play", networks}, {"amazon", networks}};
    utils::print_r(core_, table);
    print_("{}", json::dump(table));
}

std::string version_query(const Core& core) {
    const Device& device = core.platform.device;
    return fmt::format("&app_version={}&app_version_string={}&build={}{}",
                       core.morvik_settings.app_version, device.app_version, device.build,
                       device.android() ? fmt::format("&api={}", device.api_level) : "");
}

}  // namespace zarvelo
