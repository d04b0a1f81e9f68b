#pragma once

#include "minigames/frame/minigame.hpp"
#include "support/game.hpp"

namespace zarvelo {

/// Plays the mini-game on the screen by touches alone, and checks the stars at every step. It looks
/// at the scene as a player would, and changes nothing in it. A step that cannot be done throws.
class MinigamePlayer {
public:
    explicit MinigamePlayer(TestGame& game);
    virtual ~MinigamePlayer() = default;

    /// One move each, for a level in play. A move lets some time pass, also when it must wait.
    virtual void play_well() = 0;
    virtual void play_badly() = 0;

    /// Plays well until the level is over. False when the run was lost all the same.
    bool try_level();
    void next_level();
    /// Plays until a run has come this far. Luck has a say, so a lost run is paid for and begun
    /// again.
    void win_levels(int levels);
    /// Plays badly until the popup is up.
    void lose_run();
    void pay_for_replay();
    /// Through the popup if it is up, or else by the back button, to the reception.
    void leave();

    /// Wins `levels` levels, loses, pays for a replay, wins a level of the new run and leaves. The
    /// player must bring the stars for that replay, and for a few unlucky runs.
    void play_visit(int levels = 3);

    int stars() const { return stars_; }

protected:
    void await(std::string_view what, const std::function<bool()>& done);

    TestGame& game_;

private:
    Minigame& scene() { return game_.scene<Minigame>(); }
    bool finish_level(void (MinigamePlayer::*move)());
    void expect_stars();

    int stars_;
};

/// Enters `scene` again and again, lets `play` go on with the visit, and leaves it by the back key
/// after each of `moments`: nothing of the game may be left over.
void expect_nothing_left_over(const std::string& scene, std::span<const Millis> moments,
                              const std::function<void(TestGame&)>& play);

/// The same, at moments all through the hint, a move, a win, the next level, a loss and a replay.
template <std::derived_from<MinigamePlayer> Player>
void expect_clean_exits(const std::string& scene) {
    const auto leave_after = [&](std::initializer_list<Millis> moments, auto play) {
        expect_nothing_left_over(scene, moments, [&](TestGame& game) {
            Player player(game);
            play(player, game);
        });
    };
    leave_after({0ms, 700ms}, [](Player&, TestGame&) {});
    leave_after({0ms}, [](Player& player, TestGame&) { player.play_well(); });
    leave_after({0ms, 1300ms, 3500ms}, [](Player& player, TestGame&) { player.try_level(); });
    leave_after({0ms, 400ms, 1500ms}, [](Player& player, TestGame& game) {
        if (!player.try_level()) return;
        game.wait(2500ms);
        game.tap("next_level");
    });
    leave_after({0ms}, [](Player& player, TestGame&) { player.lose_run(); });
    leave_after({0ms}, [](Player& player, TestGame&) {
        player.lose_run();
        player.pay_for_replay();
    });
}

}  // namespace zarvelo
