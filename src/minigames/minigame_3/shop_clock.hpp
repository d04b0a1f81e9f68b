#pragma once

#include "minigames/frame/counter_pill.hpp"

namespace zarvelo {

/// Counts the seconds down in the pill, and sounds a warning over the last five.
class ShopClock : public Object {
public:
    ShopClock(Group& parent, Core& core, CounterPill& pill, Callback on_time_up);

    /// Starts from that many seconds.
    void reset_time(int seconds);
    void add_time(int seconds) { update(pill_.value() + seconds); }
    void remove_time(int seconds) { update(pill_.value() - seconds); }
    /// The warning rings on for a second.
    void stop_time();

private:
    void update(int seconds);
    void tick();
    void end_warning();

    CounterPill& pill_;
    Callback on_time_up_;
    bool warned_ = false;
};

}  // namespace zarvelo
