#pragma once

#include "game/game_scene.hpp"
#include "game/lib_ui/progress_bar.hpp"
#include "minigames/frame/counter_pill.hpp"
#include "minigames/frame/hint_hand.hpp"
#include "platform/physics/physics.hpp"

namespace zarvelo {

class GameOverPopup;

/// The path of a picture of mini-game 1, 2 or 3.
std::string minigame_picture(int minigame, std::string_view name);

/// How one mini-game's frame differs from another's.
struct MinigameDefinition {
    int number = 1;
    /// Runs for as long as the scene does.
    std::optional<WorldDefinition> world;
    /// How long the progress bar takes to fill from empty.
    Millis bar_time{2000};
    /// From a win until the vignette rises, and how it does.
    Millis level_pause{1500};
    Millis vignette_time{250};
    Easing vignette_easing = easing::linear;
    /// The next level is built as soon as it is asked for, and not when the vignette has gone.
    bool builds_at_once = false;
    /// The next-level button begins to beckon once it stands, and not as it begins to appear.
    bool beckons_once_standing = false;
};

/// The frame of a mini-game: the furniture around the play field, and the loop of levels. A won
/// level pays a star and waits for the next-level button; a lost run ends in the game-over popup.
///
/// A game's constructor builds its play field, calls `new_level`, and writes its hint's show. From
/// then on it calls `first_play_touch`, `level_won` and `run_lost`.
class Minigame : public GameScene {
    const MinigameDefinition definition_;

public:
    enum class Phase { playing, level_end, next_level, run_over };

    HintHand& hint_hand;
    /// The vignette.
    Image& end_bg;
    /// It takes turns with the pill in the corner of the next button, which is never shown.
    PushButton& next_level;
    ProgressBar& progress_bar;
    CounterPill& counter;
    Rect& no_touch;
    /// It answers the back key itself, for as long as it is up.
    Weak<GameOverPopup> game_over;

    Phase phase() const { return phase_; }
    /// In this run: the score.
    int levels_won() const { return levels_won_; }

protected:
    Minigame(Group& parent, Practice& practice, const MinigameDefinition& definition);

    /// Clears the last level, if any, and builds the next.
    virtual void new_level() = 0;
    /// The pause after a win is over, and the vignette is about to rise.
    virtual void on_level_end() {}
    /// A replay is paid for: forget the last run. `new_level` follows, with no level won.
    virtual void on_restart() {}

    /// Sends the hint away and raises the progress bar, once a visit.
    void first_play_touch();
    void level_won();
    /// With `dark_now` the popup takes over a screen that is dim already.
    void run_lost(bool dark_now = false);

    std::string picture(std::string_view name) const;
    /// The top safe-area inset.
    double inset() const;

private:
    PushButton& add_next_level();
    void offer_next_level();
    void hint(bool on);
    void release_next_level();
    void start_level();
    void restart_game();

    Phase phase_ = Phase::playing;
    int levels_won_ = 0;
    bool touched_ = false;
};

}  // namespace zarvelo
