#pragma once

#include "minigames/frame/minigame.hpp"
#include "minigames/minigame_2/bee.hpp"
#include "minigames/minigame_2/bubble.hpp"
#include "minigames/minigame_2/walls.hpp"

namespace zarvelo {

/// Bubble filling: a level is won when its few bubbles cover enough of the screen. Every level
/// brings one more bee, which pops a bubble that is still growing.
class Minigame2 : public Minigame {
public:
    Minigame2(Group& parent, Practice& practice);

    BubbleWalls& walls;
    /// The play area. It takes touches only while a level is in play.
    Rect& touch;

    /// Those of this level that have not popped, oldest first.
    std::vector<Bubble*> bubbles() const;
    const std::vector<Bee*>& bees() const { return bees_; }
    int bubbles_left() const { return counter.value(); }
    /// What a bubble that grows now can run into.
    Obstacles obstacles() const;

private:
    struct Clearing {
        /// The bubbles pop aloud, one after another, and the bees leave.
        bool pop_in_turn = false;
        bool keep_first_bee = false;
    };

    void new_level() override;
    void on_level_end() override;
    void on_restart() override { clear_level({.pop_in_turn = true}); }
    void clear_level(Clearing clearing);
    void show_hint();

    void new_bubble(const Touch& event);
    void game_completed();

    std::vector<Weak<Bubble>> bubbles_;
    std::vector<Bee*> bees_;
    /// No two bubbles in a row hold the same fruit.
    int last_kind_ = 0;
};

}  // namespace zarvelo
