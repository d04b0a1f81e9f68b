#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvelo {

struct Panel;

enum class PlatformKind { android, ios, windows_phone };

/// The player's language preferences. A device need not state all of them.
struct Locale {
    /// Reads an identifier such as "fr_FR", "pt-BR" or "de_DE.UTF-8".
    static Locale named(std::string_view identifier);

    std::optional<std::string> ui_language;
    std::optional<std::string> language;
    std::optional<std::string> identifier;
    std::optional<std::string> country;
};

/// What a device tells about itself and the installed app.
struct Device {
    PlatformKind platform = PlatformKind::android;
    bool simulator = false;
    /// Android's; 0 when it cannot be read.
    int api_level = 33;
    Locale locale = Locale::named("en_US");
    /// How far local time is ahead of UTC.
    std::chrono::seconds utc_offset{};

    std::string app_name = "Zarvelo";
    std::string app_version = "1.20";
    int app_version_code = 120;
    std::string bundle_id = "com.morvik.zarvelo";
    std::string target_app_store = "none";
    /// The platform layer's own build and version.
    std::string build = "1.0.0";
    std::string version = "1.0";

    std::string model = "Phone";
    std::string name = "Phone";
    std::string device_id;
    std::string architecture = "unknown";
    std::string os_version = "13";
    int dots_per_inch = 320;
    int max_texture_size = 4096;
    int texture_units = 8;

    /// Only iOS has these.
    std::string advertising_id;
    bool ad_tracking = false;
    std::string vendor_id;

    bool android() const { return platform == PlatformKind::android; }
};

struct Fact {
    std::string key;
    std::string value;
};

/// Everything known about a device, for a developer to read.
std::vector<Fact> list_facts(const Device& device, const Panel& panel);

/// How much of the heap the program uses; 0 where that cannot be asked.
std::size_t heap_bytes();

/// This computer's time zone, as it is now.
std::chrono::seconds local_utc_offset();

}  // namespace zarvelo
