#pragma once

#include "scenes/frame/treatment_scene.hpp"
#include "scenes/oralhygiene_1/blender.hpp"
#include "scenes/oralhygiene_1/recipe_board.hpp"
#include "scenes/oralhygiene_1/shelf_piece.hpp"
#include "scenes/oralhygiene_1/tube.hpp"

namespace zarvelo {

/// The first room of oral hygiene: two flavours and water are mixed into a tube of toothpaste.
class OralHygiene1 : public TreatmentScene {
public:
    OralHygiene1(Group& parent, Practice& practice);

    const Recipe recipe;
    RecipeBoard& board;
    Blender& blender;
    Tube& tube;

    ShelfPiece& piece(Ingredient ingredient) const;
    int parts_in_jar() const { return parts_in_jar_; }
    bool mixing_started() const { return mixing_started_; }

    /// A part of the recipe has arrived in the jar.
    void count_in(Ingredient part);

private:
    void fill_shelves();
    bool jar_is_full() const { return parts_in_jar_ == std::ssize(recipe.parts); }
    void close_full_jar();
    void give_hint() override;
    void shelf_wave();
    void button_pressed();
    void mix();
    void finish();

    /// By slot: the upper shelf from left to right, then the lower.
    std::vector<ShelfPiece*> shelf_;
    int parts_in_jar_ = 0;
    bool mixing_started_ = false;
};

}  // namespace zarvelo
