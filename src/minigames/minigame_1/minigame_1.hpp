#pragma once

#include "minigames/frame/minigame.hpp"
#include "minigames/minigame_1/layouts.hpp"
#include "minigames/minigame_1/shooter.hpp"
#include "minigames/minigame_1/table.hpp"

namespace zarvelo {

/// Apple flicking: every apple that another one touches takes the shooter's colour, and a level is
/// won when all have it.
class Minigame1 : public Minigame {
public:
    Minigame1(Group& parent, Practice& practice);

    /// The colour of this visit's shooters.
    const int target_color;
    AppleTable& table;

    /// All that lie on the table, the shooters included.
    const std::vector<Apple*>& apples() const { return apples_; }
    Shooter& shooter() const { return *shooter_; }
    int apples_left() const;
    int shots() const { return shots_; }

private:
    static constexpr int starting_shots = 8;

    void new_level() override;
    void on_level_end() override { ++shots_; }
    void on_restart() override { shots_ = starting_shots; }
    void clear_level();
    void show_hint();

    void spawn_shooter();
    void clear_start();
    void watch_shot();
    void wait_for_rest();
    void game_completed();

    void on_apple_collision(const Collision& collision);
    void recolor(Apple& apple);
    void knock(Apple& apple, Node& edge);

    LayoutDeck layouts_;
    std::vector<Apple*> apples_;
    Weak<Shooter> shooter_;
    int shots_ = starting_shots;
    /// The recolourings of one shot climb a scale.
    int note_ = 1;
};

}  // namespace zarvelo
