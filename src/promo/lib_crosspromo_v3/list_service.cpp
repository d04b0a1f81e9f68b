/*
 * Keeps the games and their icons on disk and hands a complete list to the screen. decide either
 * publishes the stored list in crosspromo_list or asks the service, whose reply save_list stores
 * before a chain fetches missing icons one by one. Meanwhile a timer looks at the stored files
 * and, once they are complete, calls the screen's generate, which leads back to decide. When the
 * checks run out, a list packed with the app steps in. The timer holds a bare pointer to the
 * screen, so the checks must stop before it goes.
 */
#include "promo/lib_crosspromo_v3/list_service.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/downloads.hpp"
#include "core/utils.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo::more_games {
namespace {

constexpr std::string_view list_file = "crosspromo_v3.json";
constexpr std::string_view version_file = "crosspromo_v3_version_local.json";

/// The service answers it with the whole list.
constexpr int default_version = 0;
constexpr auto refresh_age = 24h;
constexpr int max_refreshes = 20;
constexpr Millis check_interval = 500ms;
constexpr int checkRetries = 20;
/// In pixels. The screen holds all icons at once.
constexpr double max_icon_side = 1024;

Json load(const Core& core, std::string_view file, Directory directory = Directory::documents) {
    return utils::loadTable(core, file, directory).value_or(Json());
}

bool holds_an_icon(const Reply& reply) {
    return downloads::is_picture(reply.body, max_icon_side);
}

}  // namespace

void ListService::load_or_refresh_list(ListView& screen) {
    // A quiet refresh that was never answered must not cost the screen its icons.
    quiet_refresh_ = false;
    decide(&screen);
}

void ListService::refresh_quietly() {
    quiet_refresh_ = true;
    decide(nullptr);
    // After decide, which may have started the timer. With no screen waiting, the packed list must
    // not be loaded either.
    stop_checks();
}

void ListService::mark_shown() {
    for (Game& game : crosspromo_list.games) game.is_new = false;
    // The packed list is not saved, as it would replace what the service sent.
    if (crosspromo_list.from_web) save_list(crosspromo_list);
}

void ListService::decide(ListView* screen) {
    // Emptied first, so that a screen draws no outdated icons while a download is under way.
    crosspromo_list = {};
    GameList stored = load_list();
    if (stored.games.empty()) {
        print("Load from web because file doesnt exist");
        return askForDownload(Fetch::what_is_missing, screen);
    }

    print("New version?");
    // A request that fails leaves the stored date old, so the refresh stays due. The count then
    // ends the asking and lets the stored list be used.
    if (refresh_due() && refresh_count_ < max_refreshes) {
        print("Refresh datafile after 1 day: {}", refresh_count_);
        ++refresh_count_;
        askForDownload(Fetch::refresh, screen);
    } else if (all_icons_present(stored)) {
        print("Load existing datafile");
        crosspromo_list = std::move(stored);
        if (crosspromo_list.has_new()) core_.platform.events.dispatch(NewCrosspromoApps{true});
    } else {
        print("Download from web because we are missing some images");
        askForDownload(Fetch::what_is_missing, screen);
    }
}

void ListService::askForDownload(Fetch mode, ListView* screen) {
    if (mode == Fetch::refresh) {
        // Sends the stored version, unlike the last case below, which resets it.
        request_list();
    } else if (data_) {
        // The list was already saved during this run, so only its icons can be missing.
        download_next_icon();
    } else {
        // Resetting the version makes the service send the whole list, not just an answer for the
        // version stored here.
        save_local_version(default_version);
        request_list();
    }
    if (screen) screen->show_loading();

    currentCheck_ = 0;
    // Twenty checks, half a second apart, give the downloads about ten seconds.
    downloadCheckTimer_ = core_.platform.timers.every(
        *this, check_interval, [this, screen] { check_downloads(screen); }, checkRetries);
    print("askForDownload {}", static_cast<int>(mode));
}

void ListService::check_downloads(ListView* screen) {
    // Read from the file each time, because crosspromo_list stays empty until decide finds
    // everything present.
    const bool complete = all_icons_present(load_list());
    print("downloaded: {} checkRetries: {} currentCheck: {}", complete, checkRetries,
          currentCheck_);
    if (++currentCheck_ == checkRetries) return fall_back(screen);
    if (!complete) return;
    // Before generate, which may start a new round of checks that must keep running.
    stop_checks();
    if (screen) screen->generate();
}

void ListService::fall_back(ListView* screen) {
    const std::string file = fmt::format("cross_v3/crosspromo_v3_{}.json",
                                         name_of(core_.morvik_settings.targetPlatform));
    // Without a packed list for this platform, nothing is drawn and the loading dots stay.
    if (!utils::fileExists(core_, file, Directory::resources)) return;
    crosspromo_list = read_list(load(core_, file, Directory::resources));
    if (screen) screen->create_cross_slider(Directory::resources);
}

void ListService::request_list() {
    const Settings& settings = core_.morvik_settings;
    std::string url =
        fmt::format("{}{}/dulmar_games/list.php?store={}&app={}&version={}", settings.network_mode,
                    settings.hosts.more_games, name_of(settings.targetPlatform),
                    settings.more_games_app_id, get_local_version());
    core_.platform.network.get(*this, std::move(url),
                               [this](const Reply& reply) { on_list_reply(reply); });
}

void ListService::on_list_reply(const Reply& reply) {
    if (reply.error) return print("Network error!");
    print("Success: {}", reply.url);
    const auto body = json::parse(reply.body);
    if (!body || !body->is_object()) return;
    // Saved before the games are looked at, so that an answer without games also renews the date
    // and puts off the next refresh.
    save_local_version(downloads::version_in(*body, "version") ? body->at("version")
                                                               : Json(default_version));

    const Json* games = json::field(*body, "games");
    GameList list = games ? read_list(*games) : GameList{};
    if (list.games.empty()) return;

    // Read before save_list overwrites the file, since the new games are found by comparing the
    // two lists.
    const GameList previous = load_list();
    flag_new_games(list, previous);
    if (previous.from_web) print("CHECK NEW APPS {}", list.has_new());
    if (list.has_new()) core_.platform.events.dispatch(NewCrosspromoApps{true});
    list.from_web = true;
    save_list(std::move(list));
}

void ListService::download_next_icon() {
    // A running chain looks at data_ again after each icon, so it also picks up a list saved in
    // the meantime.
    if (icon_download_.running()) return;
    // An icon is asked once in a chain, so that one that is refused is passed over until the next.
    const auto game = std::ranges::find_if(data_->games, [this](const Game& one) {
        return !has_icon(one) && !asked_.contains(icon_file(icon_address(one)).value());
    });
    // Forgetting what was asked lets a later chain try the refused icons again.
    if (game == data_->games.end()) return asked_.clear();

    std::string address = icon_address(*game);
    const std::string file = icon_file(address).value();
    constexpr std::string_view listed = "/icons/", served = "/new_icons/";
    // Turns "host/icons/a.png" into "host/new_icons/a.png" and goes on behind the replacement. The
    // file keeps the name from the listed address, which has_icon looks for.
    for (std::size_t at = 0; (at = address.find(listed, at)) != address.npos; at += served.size()) {
        address.replace(at, listed.size(), served);
    }

    asked_.insert(file);
    print("download image ({}): {}", game->app_id, file);
    const auto on_reply = [this](const Reply& reply) {
        // An answer that did not come, or could not be written, ends the chain.
        if (reply.error) return asked_.clear();
        if (reply.saved) print("Download success: {}", reply.url);
        download_next_icon();
    };
    icon_download_ = core_.platform.network.download(
        *this, core_.morvik_settings.network_mode + address, file, on_reply, holds_an_icon);
}

std::string ListService::get_local_version() {
    const auto version = downloads::version_in(load(core_, version_file), "version");
    if (version) return *version;
    save_local_version(default_version);
    return std::to_string(default_version);
}

void ListService::save_local_version(const Json& version) {
    // Each save renews the date, also when only the default version is written.
    const auto now = core_.platform.clock.date().time_since_epoch().count();
    utils::saveTable(core_, {{"version", version}, {"last_update", now}}, version_file);
}

bool ListService::refresh_due() const {
    const auto stamp = json::integer(load(core_, version_file), "last_update");
    // A missing date counts as the epoch, which makes a refresh due. Otherwise it is due from
    // exactly 24 hours after the last save.
    const Date last_update{std::chrono::seconds(stamp.value_or(0))};
    return last_update + refresh_age <= core_.platform.clock.date();
}

GameList ListService::load_list() const {
    return read_list(load(core_, list_file));
}

void ListService::save_list(GameList list) {
    utils::saveTable(core_, write_list(list), list_file);
    // Set before the chain starts, because download_next_icon reads data_ without checking it.
    data_ = std::move(list);
    // A quiet refresh skips the icons once, and the flag is cleared for the next save.
    if (!std::exchange(quiet_refresh_, false)) download_next_icon();
}

const std::string& ListService::icon_address(const Game& game) const {
    return game.icon_address(utils::getSuffix(core_).suffix);
}

bool ListService::has_icon(const Game& game) const {
    // Lists come from read_list, which leaves no icon address without a file name, so the value is
    // there.
    return downloads::has_picture(core_, icon_file(icon_address(game)).value(), max_icon_side);
}

// A list without games is still awaited, not complete.
bool ListService::all_icons_present(const GameList& list) const {
    return !list.games.empty() &&
           std::ranges::all_of(list.games, [this](const Game& game) { return has_icon(game); });
}

}  // namespace zarvelo::more_games
