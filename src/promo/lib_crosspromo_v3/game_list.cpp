/*
 * Converts the list of games between JSON and plain structs, and works out which games are new.
 * read_list bounds every text and drops games without a usable normal icon, so later code can rely
 * on each icon address that is not empty having a file name. write_list produces the numbered
 * object form, which read_list takes back. flag_new_games compares two lists by app_id alone.
 */
#include "promo/lib_crosspromo_v3/game_list.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/downloads.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo::more_games {
namespace {

constexpr std::size_t max_text = 2048;

std::string bounded(std::optional<std::string> text) {
    // A text that is too long is dropped whole, not cut: 2048 bytes pass, 2049 give an empty text.
    return text && text->size() <= max_text ? std::move(*text) : "";
}

std::string read_icon_address(const Json& record, std::string_view key) {
    // An unusable address becomes empty, which makes Game::icon_address fall back to the normal
    // icon.
    std::string address = bounded(json::text(record, key));
    return icon_file(address) ? address : "";
}

Game read_game(const Json& record) {
    return {.app_id = bounded(json::as_name(record, "app_id")),
            .app_name = bounded(json::as_text(record, "app_name")),
            .url_icon = read_icon_address(record, "url_icon"),
            .url_icon_hd = read_icon_address(record, "url_icon_hd"),
            .url_icon_xhd = read_icon_address(record, "url_icon_xhd"),
            .url_store = bounded(json::text(record, "url_store")),
            .is_new = json::boolean(record, "new") == true};
}

Json write_game(const Game& game) {
    Json record{{"app_id", game.app_id},
                {"app_name", game.app_name},
                {"url_icon", game.url_icon},
                {"url_icon_hd", game.url_icon_hd},
                {"url_icon_xhd", game.url_icon_xhd},
                {"url_store", game.url_store}};
    if (game.is_new) record["new"] = true;
    return record;
}

/// Counting from 1. Null past the end.
const Json* entry(const Json& list, std::size_t position) {
    if (!list.is_array()) return json::field(list, std::to_string(position));
    // Positions must start at 1, or the subtraction would wrap around.
    return position <= list.size() ? &list[position - 1] : nullptr;
}

}  // namespace

const std::string& Game::icon_address(std::string_view suffix) const {
    // There is no step from one large size to the other: with "-xhd" and only an hd icon, the
    // normal one is used.
    if (suffix == "-xhd" && !url_icon_xhd.empty()) return url_icon_xhd;
    if (suffix == "-hd" && !url_icon_hd.empty()) return url_icon_hd;
    return url_icon;
}

bool GameList::has_new() const {
    return std::ranges::any_of(games, &Game::is_new);
}

std::optional<std::string> icon_file(std::string_view address) {
    const std::string_view name = downloads::last_segment(address);
    const bool plain =
        downloads::is_plain_name(name) && name.ends_with(".png") && !name.starts_with('.');
    return plain ? std::optional<std::string>(name) : std::nullopt;
}

GameList read_list(const Json& list) {
    GameList result{.from_web = json::boolean(list, "from_web") == true};
    for (std::size_t position = 1; position <= GameList::max_games; ++position) {
        const Json* record = entry(list, position);
        // The first gap ends the list: of the members "1", "2" and "4", only two are read.
        if (!record) break;
        Game game = read_game(*record);
        if (!game.url_icon.empty()) result.games.push_back(std::move(game));
    }
    return result;
}

Json write_list(const GameList& list) {
    Json result = Json::object();
    for (std::size_t i = 0; i < list.games.size(); ++i) {
        // Numbered afresh without gaps, since read_list stops at the first one.
        result[std::to_string(i + 1)] = write_game(list.games[i]);
    }
    if (list.from_web) result["from_web"] = true;
    return result;
}

void flag_new_games(GameList& list, const GameList& previous) {
    for (Game& game : list.games) {
        const bool known = std::ranges::count(previous.games, game.app_id, &Game::app_id) > 0;
        // Without an earlier list from the service, every game would count as new.
        game.is_new = previous.from_web && !known;
    }
}

}  // namespace zarvelo::more_games
