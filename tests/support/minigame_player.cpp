/*
 * Plays a mini-game by touches and keeps its own count of the stars, which it compares with the
 * coins in the practice and with the number on the screen. A won level adds a star to that count
 * and a paid replay takes the price off it, so a payment or reward that goes astray shows up at
 * the next check. The moves come from a derived class; finish_level repeats one of them until the
 * level ends. A won level is followed by next_level, a lost run by pay_for_replay or leave. The
 * leak check at the end compares what is alive in the menu before and after each visit.
 */
#include "support/minigame_player.hpp"

#include "game/lib_coins/minigame_dialog.hpp"
#include "game/lib_coins/star_counter.hpp"
#include "game/lib_ui/game_over_popup.hpp"
#include "game/lib_ui/scene_buttons.hpp"
#include "platform/text/text.hpp"

namespace zarvelo {
namespace {

using Phase = Minigame::Phase;

// Measured on the game's clock, so that a level that never ends throws instead of hanging the
// test.
constexpr Millis longest_level = 5min;

bool stands_open(const Node& dialog) {
    return dialog.visible && !dialog.effect.running();
}

// The name must exist in the group, and a node that is no Text makes the reference cast throw
// std::bad_cast.
std::string text_in(const Group& group, std::string_view name) {
    return dynamic_cast<const Text&>(*group.find(name)).text();
}

}  // namespace

MinigamePlayer::MinigamePlayer(TestGame& game)
    : game_(game), stars_(game.practice.lib_coins.get_coins()) {
    expect_stars();
}

void MinigamePlayer::await(std::string_view what, const std::function<bool()>& done) {
    if (!game_.wait_until(done))
        throw std::runtime_error("waited in vain for " + std::string(what));
}

void MinigamePlayer::expect_stars() {
    EXPECT_EQ(game_.practice.lib_coins.get_coins(), stars_);
    EXPECT_EQ(text_in(scene().star_counter, "coins"), std::to_string(stars_));
}

// The wins and the price are read first, because the level itself may change both. The move must
// let time pass, or the deadline would never come.
bool MinigamePlayer::finish_level(void (MinigamePlayer::*move)()) {
    const int won = scene().levels_won(), price = game_.practice.minigame_price;
    const Millis deadline = game_.platform.clock.now() + longest_level;
    while (scene().phase() == Phase::playing) {
        if (game_.platform.clock.now() > deadline) throw std::runtime_error("a level never ends");
        (this->*move)();
    }
    // Any other phase after playing counts as a lost run.
    const bool win = scene().phase() == Phase::level_end;
    stars_ += win;
    // Compares the coins alone; the number on the screen is checked later, in expect_stars, once
    // the button or popup is ready.
    EXPECT_EQ(game_.practice.lib_coins.get_coins(), stars_);
    EXPECT_EQ(scene().levels_won(), won + win);
    // A loss makes the replay dearer by one, up to 7: a price of 5 becomes 6, and 7 stays 7.
    EXPECT_EQ(game_.practice.minigame_price, win ? price : std::min(price + 1, 7));
    return win;
}

bool MinigamePlayer::try_level() {
    return finish_level(&MinigamePlayer::play_well);
}

// A paid replay puts the levels won back to 0, so a lost run starts the count afresh. After a win
// the next level is begun too, so this ends with a level in play.
void MinigamePlayer::win_levels(int levels) {
    while (scene().levels_won() < levels) try_level() ? next_level() : pay_for_replay();
}

void MinigamePlayer::next_level() {
    await("the next-level button", [this] { return scene().next_level.isEnabled; });
    expect_stars();
    game_.tap(scene().next_level);
    await("the next level", [this] { return scene().phase() == Phase::playing; });
}

// Bad play may still win a level; then it goes on to the next and tries again.
void MinigamePlayer::lose_run() {
    while (finish_level(&MinigamePlayer::play_badly)) next_level();
    await("the popup", [this] { return stands_open(scene().game_over->dialog); });
    // The colon and space belong to the match: with 2 levels won, a score of 12 must not pass.
    EXPECT_THAT(text_in(*scene().game_over, "score"),
                testing::EndsWith(": " + std::to_string(scene().levels_won())));
    expect_stars();
}

void MinigamePlayer::pay_for_replay() {
    GameOverPopup& popup = *scene().game_over;
    await("the popup", [&] { return stands_open(popup.dialog); });
    game_.tap(popup.replay_button);
    await("the price", [&] { return popup.popup && stands_open(popup.popup->dialog); });
    // Asking for the price must not cost anything yet.
    expect_stars();

    game_.tap(popup.popup->confirm_button);
    stars_ -= game_.practice.minigame_price;
    await("the replay", [this] { return scene().phase() == Phase::playing; });
    EXPECT_EQ(scene().levels_won(), 0);
    expect_stars();
}

void MinigamePlayer::leave() {
    // Held weakly, as the popup goes away with its scene. It also decides the outcome: leaving by
    // the popup is a win for the patient, leaving by the back button a loss.
    const Weak<GameOverPopup> popup = scene().game_over;
    const auto status = popup ? Patient::Status::win : Patient::Status::lose;
    if (popup) await("the popup", [&] { return stands_open(popup->dialog); });
    game_.tap(popup ? popup->close_button : scene().back_button.button);
    EXPECT_EQ(game_.practice.patient->status, status);
    await("the reception", [this] { return game_.scene_name() == "reception"; });
    // The mini-game and its star counter are gone by now, so only the coins can be compared.
    EXPECT_EQ(game_.practice.lib_coins.get_coins(), stars_);
}

void MinigamePlayer::play_visit(int levels) {
    win_levels(levels);
    lose_run();
    pay_for_replay();
    win_levels(1);
    leave();
}

void expect_nothing_left_over(const std::string& scene, std::span<const Millis> moments,
                              const std::function<void(TestGame&)>& play) {
    // One game serves all the moments, so that whatever a visit leaves behind is still there to be
    // counted.
    TestGame game;
    // The menu is the yardstick: it is the same on every visit. By then the last effects have rung
    // out, and the services have started.
    const auto at_the_menu = [&game] {
        game.enter("menu");
        game.wait(6s);
        return game.live();
    };
    const Live before = at_the_menu();

    for (const Millis moment : moments) {
        // Each visit starts with the same 20 stars, whatever the one before won or spent.
        game.practice.lib_coins.set_coins(20);
        game.enter(scene);
        play(game);
        game.wait(moment);
        game.back();
        // Stops here on failure, since the checks below mean nothing in another scene.
        ASSERT_TRUE(game.reaches("reception"));
        EXPECT_FALSE(game.platform.physics.running());
        EXPECT_EQ(at_the_menu(), before) << "after leaving at " << moment.count() << " ms";
    }
}

}  // namespace zarvelo
