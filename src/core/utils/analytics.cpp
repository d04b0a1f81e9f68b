/*
 * Passes usage events on to the services that have been started. Each init function looks up its
 * plugin and stores the pointer in `core.analytics`, where null means that the service is skipped,
 * so an init has to come before the events meant for it. Both forms of `logEvent` meet in `send`,
 * which serves the web and app services; `log` goes to the game service alone.
 */
#include "core/utils/analytics.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/utils/general.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo::utils {
namespace {

constexpr std::size_t key_limit = 40, value_limit = 100;

/// Every line break, "\r\n" as well as a lone "\r" or "\n", becomes one blank.
std::string made_safe(std::string_view text, std::size_t limit) {
    std::string safe;
    for (std::size_t i = 0; i < text.size() && safe.size() < limit; ++i) {
        // Steps over the "\r" of a pair, so that its "\n" alone is turned into a blank: "a\r\nb"
        // becomes "a b". The limit counts characters written, not read, so such a pair uses up
        // one.
        if (text[i] == '\r' && text.substr(i + 1).starts_with('\n')) ++i;
        safe += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return safe;
}

AnalyticsParameters made_safe(const AnalyticsParameters& parameters) {
    AnalyticsParameters safe;
    for (const auto& [key, value] : parameters) {
        const auto* text = std::get_if<std::string>(&value);
        // Only texts are cut and cleaned; other values pass unchanged. Keys that become equal once
        // cut to the limit share one entry, which keeps the last value.
        safe[made_safe(key, key_limit)] = text ? made_safe(*text, value_limit) : value;
    }
    return safe;
}

Json as_record(const AnalyticsParameters& parameters) {
    Json record = Json::object();
    for (const auto& parameter : parameters) {
        // The visit stores the value that the variant holds, under its own type, so a number does
        // not turn into a text in the record.
        std::visit([&](const auto& value) { record[parameter.first] = value; }, parameter.second);
    }
    return record;
}

/// `action` and `label` are the event as texts; `parameters`, the same event as a record.
bool send(const Core& core, const std::string& category, const std::string& action,
          const std::optional<std::string>& label, const AnalyticsParameters& parameters) {
    // A true result means that the event passed these checks, even when neither service has been
    // started.
    if (!core.morvik_settings.showAds || category.empty() || action.empty()) return false;
    if (auto* web = core.analytics.web) web->log_event(category, action, label.value_or("nil"));
    if (auto* app = core.analytics.firebaseAnalytics) {
        // Errors reach the app service as one text, and their `parameters` are not used: action
        // "load" with label "level 3" is logged as "load level 3".
        if (category == "errors") {
            app->log_error(label ? action + " " + *label : action);
        } else {
            app->log_event(category, made_safe(parameters));
        }
    }
    return true;
}

}  // namespace

bool init_google_analytics(Core& core) {
    const Settings& settings = core.morvik_settings;
    if (!settings.showAds || settings.gaId.empty() || !settings.google_analytics) return false;
    // The result of the search is stored before it is tested, so a plugin that is not found leaves
    // null here and later calls pass over it.
    auto* service = core.analytics.web = core.platform.plugins.find<WebAnalytics>();
    if (!service) return false;
    service->start(settings.appName, settings.gaId);
    return true;
}

bool init_firebase_analytics(Core& core) {
    const Settings& settings = core.morvik_settings;
    if (!settings.showAds || !settings.google_firebase) return false;
    // Returning ahead of the search leaves the pointer as it was, so on a simulator, or in a build
    // that is not an enterprise one, `send` finds no app service unless something else has set it.
    if (core.platform.device.simulator || !settings.enterpriseBuild) return false;
    auto* service = core.analytics.firebaseAnalytics = core.platform.plugins.find<AppAnalytics>();
    if (!service) return false;
    service->start();
    service->set_debug_mode(settings.debug);
    return true;
}

bool init_gameanalytics(Core& core) {
    const Settings& settings = core.morvik_settings;
    if (settings.gameanalytics_game_key.empty() || settings.gameanalytics_secret_key.empty()) {
        return false;
    }
    auto* service = core.analytics.game = core.platform.plugins.find<GameAnalytics>();
    if (!service) return false;
    service->start({
        .game_key = settings.gameanalytics_game_key,
        .secret_key = settings.gameanalytics_secret_key,
        .build_name = settings.app_version,
        .run_in_simulator = true,
        .submit_scene_events = true,
        .submit_system_info = true,
        .submit_unhandled_errors = true,
        .use_vendor_identifier = settings.targetPlatform == Edition::itunes &&
                                 settings.ios_use_vendor_identifier_for_gameanalytics,
    });
    return true;
}

bool logEvent(const Core& core, const std::string& category, const std::string& action,
              const std::optional<std::string>& label) {
    // A missing label differs by service. For category "menu" and action "open", the web service
    // gets the label "nil", while the app service gets the parameter "open" with the value
    // "not_set".
    return send(core, category, action, label, {{action, label.value_or("not_set")}});
}

bool logEvent(const Core& core, const std::string& category,
              const AnalyticsParameters& parameters) {
    const Json record = as_record(parameters);
    // The web service receives the whole record as its action, in JSON and uncut, whereas the app
    // service gets the shortened parameters. The record is printed only if `send` accepted the
    // event.
    if (!send(core, category, json::dump(record), std::nullopt, parameters)) return false;
    print_r(core, record, "## logEvent: " + category);
    return true;
}

bool logScreen(const Core& core, const std::string& screen) {
    if (!core.morvik_settings.showAds || screen.empty()) return false;
    if (auto* web = core.analytics.web) web->log_screen(screen);
    if (auto* app = core.analytics.firebaseAnalytics) app->log_screen(screen);
    return true;
}

bool log(const Core& core, const AnalyticsParameters& event, const std::string& category) {
    // The pointer is null until `init_gameanalytics` has found its plugin, so events logged before
    // that are dropped with a false result.
    if (!core.analytics.game || !event.contains("event_id")) return false;
    core.analytics.game->log_event(category, event);
    return true;
}

}  // namespace zarvelo::utils
