#include "core/lib_remote_config.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/debug_printer.hpp"
#include "platform/storage/json.hpp"
#include "platform/widgets/push_button.hpp"

namespace zarvelo {
namespace {

DebugPrinter printer(const Core& core) {
    return {core, "REMOTE_CONFIG"};
}

void read_switch(const Json& reply, std::string_view key, bool& setting) {
    if (json::field(reply, key)) setting = json::as_text(reply, key) == "1";
}

std::string label_of(RemoteConfig::Mode mode) {
    return mode == RemoteConfig::Mode::local ? "Mode: local" : "Mode: remote";
}

}  // namespace

void RemoteConfig::get_config() {
    const auto url = get_url();
    if (!url) return printer(core_)("get_config: missing url");
    download_request_ = core_.platform.network.get(
        *this, *url, [this](const Reply& reply) { on_config_request(reply); });
}

std::optional<std::string> RemoteConfig::get_url() const {
    const Settings& settings = core_.morvik_settings;
    const Device& device = core_.platform.device;
    const auto& host = mode_ == Mode::local ? settings.hosts.local_config : settings.hosts.config;
    if (host.empty()) return std::nullopt;
    return fmt::format("{}{}/c/morvik_rc.php?a={}&s={}&v={}&vs={}&b={}&as={:d}",
                       settings.network_mode, host, settings.more_games_app_id,
                       name_of(settings.targetPlatform), settings.app_version, device.app_version,
                       device.build, core_.session.coppa == "false");
}

void RemoteConfig::set_mode(Mode mode) {
    mode_ = core_.morvik_settings.debug ? mode : Mode::remote;
}

void RemoteConfig::on_config_request(const Reply& reply) {
    const DebugPrinter print = printer(core_);
    if (reply.error) return print("on_config_request: {}", *reply.error);
    if (!reply.ok()) return print("on_config_request bad response code: {}", reply.status);
    const auto body = json::parse(reply.body);
    if (!body || json::boolean(*body, "success") != true) {
        return print("on_config_request: unsuccessful config response");
    }
    parse_config(*body);
}

void RemoteConfig::parse_config(const Json& reply) {
    if (!reply.is_object()) return printer(core_)("parse_config: bad config data");
    read_switch(reply, "rd", core_.morvik_settings.rateDialog);
    read_switch(reply, "mg", core_.morvik_settings.more_morvik_games);
    notify();
}

void RemoteConfig::notify() {
    const Settings& settings = core_.morvik_settings;
    core_.platform.events.dispatch(
        RemoteConfigEvent{"refresh", settings.rateDialog, settings.more_morvik_games});
}

RemoteConfigPanel::RemoteConfigPanel(Group& parent, Core& core, Point position)
    : Group(parent), config_(core) {
    set_position(position);
    add<PushButton>(ButtonLabel{"Get config"}, [this] { config_.get_config(); });
    mode_button_ =
        add<PushButton>(ButtonLabel{label_of(config_.mode())}, [this] { switch_mode(); });
    mode_button_->y = 35;
}

void RemoteConfigPanel::switch_mode() {
    using enum RemoteConfig::Mode;
    config_.set_mode(config_.mode() == local ? remote : local);
    mode_button_->set_label(label_of(config_.mode()));
}

}  // namespace zarvelo
