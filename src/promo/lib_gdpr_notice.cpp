/*
 * Asks the server about a privacy notice and turns the reply into a strip, a stored marker or
 * nothing. The constructor builds the address and runs `init`, which sends the request while the
 * marker file is absent. A usable notice goes to `show`, which hides the banner and hangs two
 * callbacks on the strip: one for the end of its fade-in, one for its removal. An error or an
 * unreadable reply writes no marker, so a later run asks again.
 */
#include "promo/lib_gdpr_notice.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/utils/files.hpp"
#include "lib_ads/lib_ads_v2.hpp"
#include "platform/storage/json.hpp"
#include "promo/lib_gdpr_notice/notice_strip.hpp"

namespace zarvelo {
namespace {

constexpr std::string_view marker_file = "gdpr_notice.json";
/// The server's whole text for a device outside the EU.
constexpr std::string_view not_in_eu = "e";

std::string app_name(const Settings& settings, const DebugPrinter& print) {
    if (!settings.more_games_app_id.empty()) return settings.more_games_app_id;
    // Keeps what follows the last dot: "a.b.game" gives "game". Without a dot, `rfind` returns
    // `npos`, which wraps to 0 when 1 is added, and the whole text is kept.
    if (!settings.sku.empty()) return settings.sku.substr(settings.sku.rfind('.') + 1);
    print("ERROR: NO APP NAME");
    return "no_name";
}

}  // namespace

GdprNotice::GdprNotice(Core& core, LibAds* lib_ads) : core_(core), lib_ads_(lib_ads) {
    const Settings& settings = core.morvik_settings;
    const std::string& bundle_id = core.platform.device.bundle_id;
    const int full_version = settings.showAds ? 0 : 1;
    url_ =
        fmt::format("{}{}/get_gdpr_config.php?store={}&app={}&bid={}&fv={}", settings.network_mode,
                    settings.hosts.notice, name_of(settings.targetPlatform),
                    app_name(settings, print_), bundle_id, full_version);
    if (settings.debug) {
        core.platform.log.print(fmt::format("xxxxxxx boundle_id : {}", bundle_id));
        core.platform.log.print(fmt::format("xxxxxxx full_version : {}", full_version));
    }
    init();
}

GdprNotice::~GdprNotice() {
    // The strip hangs on the stage and its callbacks hold `this`, so it must not outlive this
    // object.
    if (notice_) notice_->destroy();
}

void GdprNotice::init() {
    print_("init()");
    if (!utils::fileExists(core_, marker_file)) get_remote_data();

    if (!core_.platform.scenes.current()) return print_("ERROR NO SCENE");
    // The strip is a child of the stage and not of the scene, so it has to be taken down here.
    // Cancelling the request as well keeps a late reply from opening a strip over the next scene.
    scene_listener_ = core_.platform.events.listen<SceneEvent>(*this, [this](const auto& event) {
        if (event.phase == SceneEvent::Phase::will_hide) destroy();
    });
}

void GdprNotice::destroy() {
    print_("destroy()");
    request_.cancel();
    scene_listener_.cancel();
    if (notice_) notice_->destroy();
}

void GdprNotice::get_remote_data() {
    print_("get_remote_data()");
    print_("URL: {}", url_);
    request_ =
        core_.platform.network.get(*this, url_, [this](const Reply& reply) { on_reply(reply); });
}

void GdprNotice::on_reply(const Reply& reply) {
    if (reply.error) return print_("data download error!");
    print_("data: {}", reply.body);
    const auto body = json::parse(reply.body);
    if (!body) return;

    // This test has to come first, since `read_notice` would accept the "e" as a notice of one
    // line.
    if (json::as_text(*body, "t") == not_in_eu) {
        print_("Not in EU");
        save_marker();
    } else if (const auto notice = read_notice(*body, core_.morvik_settings.pages.privacy_policy)) {
        show(*notice);
    }
}

void GdprNotice::show(const Notice& notice) {
    if (lib_ads_) lib_ads_->hide_banner();
    // Copied out because the callbacks run after `on_reply` has returned and its notice is gone.
    const bool notify = notice.notify;
    notice_ = core_.platform.stage.content().add<NoticeStrip>(
        core_, notice, [this, notify] { on_strip_shown(notify); });
    notice_->at_removal([this, notify] { on_strip_gone(notify); });
}

void GdprNotice::on_strip_shown(bool notify) {
    const auto seen = [this] {
        print_("Save localy");
        save_marker();
    };
    // Without `notify` the marker is written at once. Otherwise it waits until the server has
    // answered the ping without an error.
    if (!notify) return seen();

    const std::string ping = url_ + "&action=open";
    print_("OPEN: {}", ping);
    core_.platform.network.get(*this, ping, [seen](const Reply& reply) {
        if (!reply.error) seen();
    });
}

void GdprNotice::on_strip_gone(bool notify) {
    if (lib_ads_) {
        lib_ads_->keep_banner_hidden = false;
        lib_ads_->show_banner();
    }
    if (!notify) return;

    const std::string ping = url_ + "&action=close";
    print_("CLOSE: {}", ping);
    core_.platform.network.get(*this, ping);
}

void GdprNotice::save_marker() {
    utils::saveTable(core_, {{"seen", true}}, marker_file);
}

}  // namespace zarvelo
