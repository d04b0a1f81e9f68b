/*
 * Supplies the configuration in force and renews it from the server. `load_settings` fills
 * `settings_` from the saved file or, if that is not valid, from the built-in text;
 * `should_update_settings` tells whether a download is due, and `get_remote_settings` makes it. A
 * valid answer is saved and replaces `settings_`, while an invalid one leaves both the file and
 * `settings_` as they were.
 */
#include "lib_ads/lib_ads_v2/settings_source.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/utils/files.hpp"
#include "lib_ads/lib_ads_settings.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo::ads {
namespace {

constexpr std::string_view file_name = "lib_ads_settings.json";

}  // namespace

// The address is built from the parameter, because `url` is declared before `state_` and so is
// initialised first.
SettingsSource::SettingsSource(State& state)
    : url(state.settings().network_mode + state.settings().hosts.ads + "/ads/get_settings_v3.php"),
      state_(state) {}

Configuration SettingsSource::read(Json config) const {
    const Settings& build = state_.settings();
    return read_settings(std::move(config), build.more_games_app_id, name_of(build.targetPlatform));
}

void SettingsSource::load_settings() {
    settings_ = read(utils::loadTable(state_.core, file_name).value_or(Json()));
    if (!settings_.valid()) settings_ = read(Json::parse(lib_ads_settings));
}

bool SettingsSource::should_update_settings() const {
    if (downloads_disabled) return false;
    const auto& last_update = state_.data.last_update;
    // A difference in either direction counts, so a clock set back by at least the period also
    // makes a download due.
    return !last_update || state_.settings().debug ||
           abs(state_.now() - *last_update) >= settings_.update_period;
}

/// The server relies on this order, and on the values not being escaped.
std::string SettingsSource::query() const {
    const Settings& build = state_.settings();
    return fmt::format("?app={}&store={}&version={}{}&as={}", build.more_games_app_id,
                       name_of(build.targetPlatform), settings_.version, version_query(state_.core),
                       state_.core.session.coppa == "false" ? 1 : 0);
}

void SettingsSource::get_remote_settings(Callback done) {
    // `done` is not called when nothing is sent.
    if (downloads_disabled || state_.settings().more_games_app_id.empty()) return;
    request_ = state_.core.platform.network.get(
        *this, url + query(), [this, done = std::move(done)](const Reply& reply) {
            // An error leaves `last_update` alone, so a download that was due remains due.
            if (reply.error) {
                state_.print("Remote settings download error!");
            } else {
                on_remote_settings(reply.body);
            }
            done();
        });
}

void SettingsSource::on_remote_settings(std::string_view body) {
    // Even after a useless answer, so that a broken server is not asked at every start.
    state_.data.last_update = state_.now();
    save_data_file(state_.core, state_.data);

    const Settings& build = state_.settings();
    Json config = json::parse(body).value_or(Json());
    if (!validate_settings(config, build.more_games_app_id, name_of(build.targetPlatform))) {
        state_.print("Remote settings are not valid");
        return;
    }
    // Saved before the next line moves the contents out of `config`.
    utils::saveTable(state_.core, config, file_name);
    settings_ = read(std::move(config));
}

}  // namespace zarvelo::ads
