#pragma once

#include <array>

namespace zarvelo {

class Random;

enum class Ingredient { mint = 1, watermelon, strawberry, grapes, apple, banana, water };

/// What goes into a toothpaste.
struct Recipe {
    /// Two different ingredients in their order, then water.
    std::array<Ingredient, 3> parts;

    bool needs(Ingredient ingredient) const;
    /// 1 is green, 2 pink and 3 violet.
    int colour() const;
};

Recipe draw_recipe(Random& random);
/// All seven, in any order.
std::array<Ingredient, 7> shuffled_ingredients(Random& random);

}  // namespace zarvelo
