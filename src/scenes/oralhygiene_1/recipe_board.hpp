#pragma once

#include "core/lib_object.hpp"
#include "scenes/oralhygiene_1/recipe.hpp"

namespace zarvelo {

/// Shows the recipe in pictures, and ticks off what is in the jar.
class RecipeBoard : public Object {
public:
    RecipeBoard(Group& parent, Core& core, const Recipe& recipe);

    /// What is added to the result follows the tick's pop.
    Tween tick_off(Ingredient part);

private:
    std::map<Ingredient, Image*> ticks_;
};

}  // namespace zarvelo
