#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/display/group.hpp"

namespace zarvelo {

class PushButton;
struct Core;
struct Reply;

/// Sent after a good reply, with the two settings as they now are.
struct RemoteConfigEvent {
    /// "refresh": the settings were read again.
    std::string status;
    bool rateDialog;
    bool more_morvik_games;
};

/// Asks the maker's server for the switches that can change without a new build. Any failure leaves
/// the settings as they were built.
class RemoteConfig : public Owner {
public:
    /// The maker's server, or a developer's own.
    enum class Mode { remote, local };

    explicit RemoteConfig(Core& core) : core_(core) {}

    /// Sends a request in place of the one under way.
    void get_config();
    void cancel_request() { download_request_.cancel(); }
    /// Nothing when the mode has no server.
    std::optional<std::string> get_url() const;

    Mode mode() const { return mode_; }
    /// Only a debug build can be local.
    void set_mode(Mode mode);

    void parse_config(const nlohmann::json& reply);

private:
    void on_config_request(const Reply& reply);
    void notify();

    Core& core_;
    Mode mode_ = Mode::remote;
    Handle download_request_;
};

/// Two buttons for trying the servers by hand.
class RemoteConfigPanel : public Group {
public:
    RemoteConfigPanel(Group& parent, Core& core, Point position = {});

private:
    void switch_mode();

    RemoteConfig config_;
    Weak<PushButton> mode_button_;
};

}  // namespace zarvelo
