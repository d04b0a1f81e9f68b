#pragma once

#include "core/lib_object.hpp"
#include "minigames/minigame_3/search.hpp"

namespace zarvelo {

/// The strip above the shelves that shows the sweets to find, and ticks them off.
class TargetPanel : public Object {
public:
    struct Slot {
        int id;
        Image& top_sweet;
        Image& thick;
        bool found = false;
    };

    TargetPanel(Group& parent, Core& core, const Search::Targets& targets);

    const std::vector<Slot>& slots() const { return slots_; }
    /// False when that kind is not wanted, or no longer.
    bool tick_off(int kind);

private:
    void add_slot(int kind, double place);

    std::vector<Slot> slots_;
};

}  // namespace zarvelo
