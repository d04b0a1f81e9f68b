/*
 * Parses locale names, turns a device's properties into text pairs, and asks the C library about
 * heap use and the time zone. The functions keep no state between calls.
 */
#include "platform/device/device.hpp"

#include <algorithm>
#include <ctime>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fmt/core.h>

#include "platform/display/screen.hpp"

namespace zarvelo {
namespace {

const char* platform_name(PlatformKind platform) {
    if (platform == PlatformKind::android) return "Android";
    return platform == PlatformKind::ios ? "iOS" : "Windows Phone";
}

// Each bound belongs to the lower class: 320 is "xhdpi" and 321 is "xxhdpi".
const char* density_name(int dots_per_inch) {
    if (dots_per_inch <= 160) return "mdpi";
    if (dots_per_inch <= 240) return "hdpi";
    return dots_per_inch <= 320 ? "xhdpi" : "xxhdpi";
}

}  // namespace

Locale Locale::named(std::string_view name) {
    // Drops an encoding or modifier, so "de_DE.UTF-8" becomes "de_DE". With neither, the whole
    // name stays.
    std::string identifier(name.substr(0, name.find_first_of(".@")));
    // No name leaves every field unset, which differs from fields that hold empty text.
    if (identifier.empty()) return {};
    std::ranges::replace(identifier, '-', '_');

    Locale locale{.identifier = identifier};
    // The name states one language, which serves for both fields. Without a "_" it is the whole
    // name.
    locale.ui_language = locale.language = identifier.substr(0, identifier.find('_'));
    // Takes what follows the last "_", so a script in the middle is passed over: "zh-Hant-TW"
    // gives "zh" and "TW". Plain "fr" leaves the country unset.
    if (const auto last = identifier.rfind('_'); last != std::string::npos) {
        locale.country = identifier.substr(last + 1);
    }
    return locale;
}

std::vector<Fact> list_facts(const Device& device, const Panel& panel) {
    const std::string dots_per_inch = std::to_string(device.dots_per_inch);
    // 720 pixels at 320 dots per inch give "2.25".
    const auto inches = [&](double pixels) {
        return fmt::format("{:.2f}", pixels / device.dots_per_inch);
    };
    // Numbers and flags become text here. One density stands for both axes, as the device holds a
    // single value.
    return {
        {"app_name", device.app_name},
        {"app_version", device.app_version},
        {"app_version_code", std::to_string(device.app_version_code)},
        {"package_name", device.bundle_id},
        {"target_app_store", device.target_app_store},
        {"build", device.build},
        {"version", device.version},
        {"environment", device.simulator ? "simulator" : "device"},
        {"os_name", platform_name(device.platform)},
        {"os_version", device.os_version},
        {"architecture", device.architecture},
        {"model", device.model},
        {"name", device.name},
        {"device_id", device.device_id},
        {"density", dots_per_inch},
        {"density_name", density_name(device.dots_per_inch)},
        {"width_in_inches", inches(panel.width)},
        {"height_in_inches", inches(panel.height)},
        {"x_dpi", dots_per_inch},
        {"y_dpi", dots_per_inch},
        {"max_texture_size", std::to_string(device.max_texture_size)},
        {"texture_units", std::to_string(device.texture_units)},
        {"advertising_id", device.advertising_id},
        {"ad_tracking", device.ad_tracking ? "true" : "false"},
        {"vendor_id", device.vendor_id},
    };
}

std::size_t heap_bytes() {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted separately, so the sum needs both.
    return heap.uordblks + heap.hblkhd;
#else
    return 0;
#endif
}

std::chrono::seconds local_utc_offset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // `tm_gmtoff` counts seconds east of UTC with daylight saving included: 7200 at two hours
    // ahead. A failed conversion gives 0.
    return std::chrono::seconds{localtime_r(&now, &local) ? local.tm_gmtoff : 0};
}

}  // namespace zarvelo
