#pragma once

#include "core/lib_object.hpp"
#include "promo/lib_crosspromo_v3/list_service.hpp"
#include "promo/lib_crosspromo_v3/look.hpp"

namespace zarvelo {
class ScrollView;
}

namespace zarvelo::more_games {

/// A scrolling grid of the maker's games over the whole screen. Each icon leads, through the
/// parental gate, to its game's store page.
class GamesScreen : public Object, public ListView {
public:
    GamesScreen(Group& parent, Core& core, ListService& list, const Grid& grid);

    void show_loading() override;
    void generate() override;
    void create_cross_slider(Directory directory) override;

private:
    void add_background();
    ScrollView& add_scroll_view();
    void add_header();
    void add_top_bar();
    void add_icon(int index, const Game& game, Directory directory);

    /// A touch that turns out to be a drag is handed to the scroll view.
    bool tapped(Group& icon, const Touch& touch);
    void select_game(Group& icon, int index, const std::string& app_name);
    void open_store_page(std::size_t index);
    void on_close_touch(Node& button, const Touch& touch);
    bool key(const Key& key);
    void fade_out();
    void on_destroy() override;

    ListService& list_;
    const Grid grid_;
    /// False while the screen comes and goes.
    bool enabled_ = false;
    /// A tapped icon is being opened.
    bool game_selected_ = false;

    Group& back_ = add_layer("back");
    Group& middle_ = add_layer("middle");
    Group& front_ = add_layer("front");
    ScrollView& crosspromo_group_;
    Group& icons_;
    Weak<Node> loading_image_;
};

}  // namespace zarvelo::more_games
