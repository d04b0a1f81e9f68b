/*
 * Builds the full-screen grid of games in three layers, with the scrolling icons between the
 * background and the top bar. generate asks the list service for a list and draws whatever is
 * ready; while downloads run, the service shows the loading dots and calls generate again when all
 * icons are there, or create_cross_slider with the packed images. A tap on an icon bounces it,
 * logs the game and passes the parental gate before the store opens. Taps count only between the
 * two fades, when enabled_ is true.
 */
#include "promo/lib_crosspromo_v3/games_screen.hpp"

#include <cmath>

#include "core/core.hpp"
#include "core/lib_loading.hpp"
#include "core/ui_effects.hpp"
#include "platform/text/text.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace zarvelo::more_games {
namespace {

constexpr Millis fade_time = 200ms;
constexpr double bar_height = 53;
/// Below the top edge. The bar's shadow falls on what scrolls.
constexpr double scroll_top = 48;
/// A finger that moves further up or down is scrolling, not tapping.
constexpr double tap_slack = 10;

/// How much of the top edge a notch covers.
double notch(const Screen& screen) {
    return std::max(0.0, screen.safe().top - screen.top());
}

}  // namespace

GamesScreen::GamesScreen(Group& parent, Core& core, ListService& list, const Grid& grid)
    : Object(parent, core),
      list_(list),
      grid_(grid),
      crosspromo_group_(add_scroll_view()),
      icons_(add_group("icons", crosspromo_group_.content)) {
    list_.print("Creating crosspromo");
    core.KEY_EVENT_BLOCKED.hold(*this);
    listen<Key>([this](const Key& event) { return key(event); });

    add_background();
    add_header();
    add_top_bar();
    // The service may keep a pointer to this screen from here on, until on_destroy stops its
    // checks.
    generate();

    alpha = 0.01;
    hit_testable = true;
    // Taps on icons and on the close button are ignored until the fade is over.
    transition = animate(*this).to({.alpha = 1}, fade_time, easing::in_sine).call([this] {
        enabled_ = true;
    });
}

void GamesScreen::add_background() {
    Image& bg = add_item("bg", back_.add<Image>(resource("pattern.png"), screen().size()));
    bg.set_position(Screen::centre);
    bg.tile = Size{128, 128};
    bg.swallow_touches();
}

// Runs while the constructor still initialises members, so it may use only those declared before
// crosspromo_group_, such as middle_.
ScrollView& GamesScreen::add_scroll_view() {
    const double top = scroll_top + notch(screen());
    auto& view = middle_.add<ScrollView>(Size{screen().width(), screen().height() - top});
    // Moving the centre down by half of what was taken off the top keeps the lower edge on the
    // screen's edge. On a screen 320 high without a notch, the view is 272 high and 24 below the
    // centre, so it starts at 48.
    view.set_position(Screen::centre + Point{0, top / 2});
    return add_item("crosspromo_group", view);
}

void GamesScreen::add_header() {
    Group& content = crosspromo_group_.content;
    const Image& console = add_image("console_icon", content,
                                     {resource("console_icon.png"), 30, 28, grid_.left() + 15, 40});
    auto& heading = content.add<Text>("More Morvik games!",
                                      TextStyle{.font = "FredokaOne-Regular.ttf", .size = 13});
    add_item("download_more", heading).set({.x = console.x + 20, .y = console.y, .anchor_x = 0});
}

void GamesScreen::add_top_bar() {
    const double height = bar_height + notch(screen());
    // The middle of the bar's lowest 53 points, which keeps the images clear of a notch. A notch
    // of 30 makes the bar 83 high and puts them 56.5 below the top edge.
    const double y = screen().top() + height - bar_height / 2;
    add_image("top_bg", front_,
              {resource("white_bg.png"), screen().width(), height, Screen::centre.x,
               screen().top() + height / 2});
    add_image("top_img", front_,
              {resource("morvik.png"), 70, 40, screen().left() + grid_.left() + 35, y});
    Image& close = add_image("top_close", front_,
                             {resource("close_button.png"), 38, 38, screen().right() - 29, y});
    close.on_touch = [this, &close](const Touch& touch) {
        on_close_touch(close, touch);
        return true;
    };
}

void GamesScreen::show_loading() {
    // Each new request for downloads calls this, also while the dots are still there.
    if (loading_image_) return;
    loading_image_ = add_item("loading_image", crosspromo_group_.content.add<LoadingDots>(core));
    loading_image_->set_position(grid_.middle_of_first_row());
}

void GamesScreen::generate() {
    // This has to come first: it fills the shared list when everything is stored, and otherwise
    // empties it, so that the next call draws no icons yet.
    if (alive()) list_.load_or_refresh_list(*this);
    create_cross_slider(Directory::documents);
}

void GamesScreen::create_cross_slider(Directory directory) {
    if (!alive()) return list_.print("exiting - group missing");
    if (directory == Directory::resources) {
        list_.print("using resource images from local cross dir");
    }

    const std::vector<Game>& games = list_.crosspromo_list.games;
    list_.print("#games:{}", games.size());
    // An empty list leaves the loading dots and any earlier icons in place.
    if (!games.empty()) {
        list_.print("create_cross_slider");
        destroy_item("loading_image");
        icons_.clear();
        // A bounce that was under way on a removed icon must not block taps on the new ones.
        game_selected_ = false;
        for (int index = 0; const Game& game : games) add_icon(index++, game, directory);
        // Only after the icons are built, because is_new chooses their badge and this clears it.
        list_.mark_shown();
    }

    // Measured after the icons are in place, as the bounds depend on them.
    crosspromo_group_.scroll_height = crosspromo_group_.content.local_bounds().height() + 35;
    crosspromo_group_.locked = crosspromo_group_.scroll_height < screen().height();
    events().dispatch(NewCrosspromoApps{false});
}

void GamesScreen::add_icon(int index, const Game& game, Directory directory) {
    const std::string key = fmt::format("icon_{}", index + 1);
    Group& icon = add_group(key, icons_);
    icon.set_position(grid_.centre_of(index));
    icon.set_scale(grid_.icon_scale);

    // read_list keeps no game without a usable url_icon, so there is a value here.
    const std::string file = icon_file(game.url_icon).value();
    const std::string path = directory == Directory::resources ? resource(file) : file;
    add_item(key, icon.add<Image>(path, Grid::icon, directory));
    const double side = game.is_new ? 36 : 30;
    add_image(
        fmt::format("icon_download_{}", index + 1), icon,
        {resource(game.is_new ? "new_big.png" : "download_button.png"), side, side, 43.2, -58.5});

    icon.on_touch = [this, &icon, index, app_name = game.app_name](const Touch& touch) {
        if (tapped(icon, touch)) select_game(icon, index, app_name);
        return true;
    };
}

bool GamesScreen::tapped(Group& icon, const Touch& touch) {
    if (!enabled_) return false;
    // Only the vertical distance counts. A move of exactly 10 points can still become a tap, and
    // one of 11 goes to the scroll view.
    if (touch.moved() && std::abs(touch.position.y - touch.start.y) > tap_slack) {
        crosspromo_group_.take_touch(touch);
        return false;
    }
    // The phase is checked as well, so that a cancelled touch opens nothing.
    return lifts_on(icon, touch) && icon.has_focus() && touch.phase == Touch::Phase::ended;
}

void GamesScreen::select_game(Group& icon, int index, const std::string& app_name) {
    // Stays set until the bounce ends, so a second tap on this or another icon cannot open a
    // second gate.
    if (std::exchange(game_selected_, true)) return;
    core.sounds.play_sound("button_sound");
    const double scale = grid_.icon_scale;
    // The scales are absolute, so they are multiplied by the icon's own: at 0.5 it goes through
    // 0.45 and 0.525 back to 0.5.
    ui_effects::bounce(icon, {.times = {80, 100, 80}, .scales = {0.9 * scale, 1.05 * scale, scale}})
        .call([this, index, app_name] {
            utils::logEvent(core, "crosspromo_v3", AnalyticsParameters{{"app_name", app_name}});
            open_store_page(index);
            game_selected_ = false;
        });
}

void GamesScreen::open_store_page(std::size_t index) {
    const auto open = [this, index] {
        // The gate answers later, when the list may have become shorter or empty, so the index is
        // checked only now.
        const std::vector<Game>& games = list_.crosspromo_list.games;
        if (index >= games.size() || games[index].url_store.empty()) return;
        platform().system.open_url("https://" + games[index].url_store);
    };
    core.parental_gate.show_dialog(*this, {.success_callback = open});
}

void GamesScreen::on_close_touch(Node& button, const Touch& touch) {
    if (!enabled_ || !lifts_on(button, touch)) return;
    enabled_ = false;
    core.sounds.play_sound("button_sound");
    ui_effects::bounce(button,
                       {.times = {100, 280.0 / 3, 260.0 / 3, 80, 200.0 / 3},
                        .scales_x = {1.1025, 32.0 / 35, 1.0815, 14.0 / 15, 1},
                        .scales_y = {19.0 / 21, 1.092, 97.0 / 105, 1.071, 1}},
                       {.name = &Node::transition})
        .call([this] { fade_out(); });
}

bool GamesScreen::key(const Key& key) {
    list_.print("key pressed - phase: {}, keyName: {}", name_of(key.phase), key.name);
    return answer_back_key(platform().device, key, [this] { fade_out(); });
}

void GamesScreen::fade_out() {
    enabled_ = false;
    transition = animate(*this).to({.alpha = 0}, fade_time, easing::in_sine).remove();
}

void GamesScreen::on_destroy() {
    list_.print("Destroying crosspromo");
    // The timer belongs to the service, not to this screen, and would go on to call it through a
    // bare pointer.
    list_.stop_checks();
}

}  // namespace zarvelo::more_games
