#pragma once

#include "minigames/frame/minigame.hpp"
#include "minigames/minigame_3/lock_out.hpp"
#include "minigames/minigame_3/shop_clock.hpp"
#include "minigames/minigame_3/sweet_level.hpp"

namespace zarvelo {

class Emitter;

/// Sweet search: find the five sweets of the panel on the shelves before the clock runs out.
class Minigame3 : public Minigame {
    const DebugPrinter print_{core, "Minigame_3:"};

public:
    Minigame3(Group& parent, Practice& practice);

    ShopClock& clock;
    LockOut& lock_out;

    SweetLevel& level() const { return *level_; }

private:
    void new_level() override;
    void on_destroy() override { print_("Destroy game"); }
    Search draw_level();
    void show_hint();

    void on_find(Point place);
    void on_wrong_tap(const Touch& touch);
    void game_completed();
    void time_up();

    Emitter& found_emmiter_;
    Weak<SweetLevel> level_;
};

}  // namespace zarvelo
