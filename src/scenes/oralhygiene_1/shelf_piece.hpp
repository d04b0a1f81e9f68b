#pragma once

#include "scenes/frame/draggable.hpp"
#include "scenes/oralhygiene_1/recipe.hpp"

namespace zarvelo {

class Blender;
class OralHygiene1;

/// One of the seven things on the shelves.
class ShelfPiece : public Draggable {
public:
    const Ingredient ingredient;

    /// Jumps once after `delay`, if it is on its shelf. It can be caught in the air.
    void hop(Millis delay);
    bool on_shelf() const { return at_rest() && !hop_.running(); }

protected:
    /// Pieces of every height stand on the bottom of a slot that is this high.
    static constexpr double slot_height = 45;

    ShelfPiece(Group& parent, OralHygiene1& room, Ingredient ingredient, Point start);

    void on_pick_up() override;
    void on_home() override;

    OralHygiene1& room;
    Blender& blender;

private:
    Handle hop_;
};

/// A fruit or the mint. What the recipe names may be dropped into the open jar.
class Flavour : public ShelfPiece {
public:
    Flavour(Group& parent, OralHygiene1& room, Ingredient ingredient, Point slot);

private:
    bool can_pick_up() const override { return !snapped(); }
    void on_pick_up() override;
    void on_finger_up() override;
    void drop_into_jar();

    const bool needed_;
};

}  // namespace zarvelo
