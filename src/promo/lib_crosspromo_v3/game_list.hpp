#pragma once

// The maker's other games as plain data, and their JSON form.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zarvelo::more_games {

/// The addresses have no scheme. A text that the record lacks is empty.
struct Game {
    std::string app_id, app_name;
    std::string url_icon, url_icon_hd, url_icon_xhd;
    std::string url_store;
    /// The list before did not hold it, and the screen has not shown it yet.
    bool is_new = false;

    /// The icon for screens with that image suffix, or else the normal one.
    const std::string& icon_address(std::string_view suffix) const;
};

struct GameList {
    static constexpr std::size_t max_games = 200;

    /// In display order.
    std::vector<Game> games;
    /// It came from the service, not with the app.
    bool from_web = false;

    bool has_new() const;
};

/// Sent when new games wait to be shown, and with `status` false once they have been.
struct NewCrosspromoApps {
    bool status;
};

/// What follows the last "/" of an icon's address. Nothing unless that is the plain name of a PNG
/// file: a server chooses it, and must not reach the game's other files.
std::optional<std::string> icon_file(std::string_view address);

/// Reads an array of records, or an object with the members "1" to "n". A record without a usable
/// icon is left out, so that it cannot keep the others from ever being complete.
GameList read_list(const nlohmann::json& list);
nlohmann::json write_list(const GameList& list);

/// Flags just the games that `previous` lacks, and none when that was not the service's list.
void flag_new_games(GameList& list, const GameList& previous);

}  // namespace zarvelo::more_games
