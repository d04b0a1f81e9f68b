/*
 * Draws two different flavours plus water, and derives the paste's colour from them.
 */
#include "scenes/oralhygiene_1/recipe.hpp"

#include <algorithm>

#include "platform/random.hpp"

namespace zarvelo {

using enum Ingredient;

bool Recipe::needs(Ingredient ingredient) const {
    return std::ranges::find(parts, ingredient) != parts.end();
}

int Recipe::colour() const {
    // Grapes outrank the rest: with strawberry they give 3, while mint with apple gives 1.
    if (needs(grapes)) return 3;
    return needs(watermelon) || needs(strawberry) ? 2 : 1;
}

Recipe draw_recipe(Random& random) {
    std::array flavours{mint, watermelon, strawberry, grapes, apple, banana};
    random.shuffle(flavours);
    // Puts the pair in enum order, whichever was drawn first.
    const auto [first, second] = std::minmax(flavours[0], flavours[1]);
    return {{first, second, water}};
}

std::array<Ingredient, 7> shuffled_ingredients(Random& random) {
    std::array all{mint, watermelon, strawberry, grapes, apple, banana, water};
    random.shuffle(all);
    return all;
}

}  // namespace zarvelo
