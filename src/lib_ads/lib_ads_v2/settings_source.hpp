#pragma once

#include "lib_ads/lib_ads_v2/state.hpp"

namespace zarvelo::ads {

/// Where the configuration in force comes from: the server, the last good one that it sent, or the
/// built-in one.
class SettingsSource : public Owner {
public:
    explicit SettingsSource(State& state);

    /// Scheme, host and path of the download.
    std::string url;
    bool downloads_disabled = false;

    const Configuration& settings() const { return settings_; }
    void load_settings();
    bool should_update_settings() const;
    /// Calls `done` when the server has answered, or has failed to. Sends nothing while downloads
    /// are disabled.
    void get_remote_settings(Callback done);

private:
    std::string query() const;
    void on_remote_settings(std::string_view body);
    Configuration read(nlohmann::json config) const;

    State& state_;
    Configuration settings_;
    Handle request_;
};

}  // namespace zarvelo::ads
