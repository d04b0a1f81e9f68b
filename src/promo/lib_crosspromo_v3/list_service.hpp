#pragma once

#include <set>

#include "core/debug_printer.hpp"
#include "platform/lifetime.hpp"
#include "platform/storage/directory.hpp"
#include "promo/lib_crosspromo_v3/game_list.hpp"

namespace zarvelo {
struct Reply;
}

namespace zarvelo::more_games {

/// What waits for the list. It calls `ListService::stop_checks` before it goes.
class ListView {
public:
    virtual void show_loading() = 0;
    /// Asks the service for its decision again, and shows the outcome.
    virtual void generate() = 0;
    /// Shows `crosspromo_list`, with its icons from `directory`.
    virtual void create_cross_slider(Directory directory) = 0;

protected:
    ~ListView() = default;
};

/// Fetches the list and its icons, keeps them among the documents, and refreshes them once a day at
/// most. It works only when it is asked to.
class ListService : public Owner {
public:
    explicit ListService(Core& core) : print(core, "MORE MORVIK GAMES:"), core_(core) {}

    const DebugPrinter print;
    /// What the screen shows.
    GameList crosspromo_list;

    /// Fills `crosspromo_list` from the stored list if that is fresh and has all its icons.
    /// Otherwise it empties it and starts fetching, and `screen` hears within ten seconds.
    void load_or_refresh_list(ListView& screen);
    /// The same without a screen: a reply is stored and its new games are announced, but its icons
    /// wait until the screen is opened.
    void refresh_quietly();
    /// `crosspromo_list` is on the screen, and so none of it is new any more.
    void mark_shown();
    void stop_checks() { downloadCheckTimer_.cancel(); }

private:
    enum class Fetch { what_is_missing, refresh };

    void decide(ListView* screen);
    void askForDownload(Fetch mode, ListView* screen);
    void check_downloads(ListView* screen);
    void fall_back(ListView* screen);

    void request_list();
    void on_list_reply(const Reply& reply);
    void download_next_icon();

    std::string get_local_version();
    void save_local_version(const nlohmann::json& version);
    bool refresh_due() const;
    GameList load_list() const;
    void save_list(GameList list);
    const std::string& icon_address(const Game& game) const;
    bool has_icon(const Game& game) const;
    bool all_icons_present(const GameList& list) const;

    Core& core_;
    /// The list last stored in this run.
    std::optional<GameList> data_;
    /// The icon files asked for since the running chain of downloads began.
    std::set<std::string> asked_;
    Handle downloadCheckTimer_, icon_download_;
    int currentCheck_ = 0;
    int refresh_count_ = 0;
    bool quiet_refresh_ = false;
};

}  // namespace zarvelo::more_games
