#pragma once

#include "core/debug_printer.hpp"
#include "minigames/minigame_3/target_panel.hpp"

namespace zarvelo {

/// One level on the screen: the panel, the full shelves, and an unseen circle over every copy of a
/// target. It fades in by itself.
class SweetLevel : public Object {
public:
    SweetLevel(Group& parent, Core& core, Search search, const DebugPrinter& print);

    const Search search;
    TargetPanel& header;
    /// A target was found, at that place.
    std::function<void(Point)> on_find;

    bool fading() const { return transition.running(); }
    /// Takes no more touches, fades away and goes.
    void clear_level();

private:
    struct TouchCircle {
        int id;
        Circle* circle;
    };

    void stock_shelves();
    void add_sweet(const Sweet& sweet, int number);
    void add_circle(const Sweet& sweet, int number);
    void on_sweet_touch(int kind, Circle& circle);

    const DebugPrinter print_;
    Group& game_ = add_layer("game");
    Group& game_front_ = add_layer("game_front");
    Group& sweets_ = add_group("sweets");
    std::vector<TouchCircle> circles_;
};

}  // namespace zarvelo
