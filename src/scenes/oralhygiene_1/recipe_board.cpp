/*
 * Lays out the recipe as a row of pictures with plus signs between them, under a board near the
 * top of the screen. The constructor builds the row from left to right and files a tick for each
 * part, which tick_off() later looks up and shows.
 */
#include "scenes/oralhygiene_1/recipe_board.hpp"

#include "core/utils/layout.hpp"
#include "game/lib_ui/checklist.hpp"
#include "game/patient.hpp"
#include "scenes/oralhygiene_1/pictures.hpp"

namespace zarvelo {
namespace {

constexpr Numbered<Size, 7> icon_sizes{
    {{{41, 38}, {36, 40}, {36, 34}, {41, 32}, {39, 36}, {41, 34}, {22, 36}}}};

constexpr double spacing = 85;

}  // namespace

RecipeBoard::RecipeBoard(Group& parent, Core& core, const Recipe& recipe) : Object(parent, core) {
    x = Screen::centre.x - 3;
    y = screen().top() + 4.5 + screen().height() / 6 +
        utils::get_safe_offset(core, Orientation::portrait);
    add_board(*this, 208, -1);

    double place = -spacing;
    for (const Ingredient part : recipe.parts) {
        const int number = static_cast<int>(part);
        // The board's pictures are numbered seven above the ingredient: mint (1) takes item8 and
        // water (7) takes item14.
        const std::string icon = fmt::format("item{}", number + 7);
        const Image& picture =
            add_image(icon, *this, toothpaste_picture(icon, icon_sizes[number], {place, 0}));
        // Parts land at -85, 0 and 85, with a plus halfway at -42.5 and 42.5. The comparison is by
        // value, so it relies on the last part differing from the others.
        if (part != recipe.parts.back()) {
            add_image(fmt::format("plus_{}", number), *this,
                      {"images/popups/plus.png", 25, 26, place + spacing / 2});
        }
        ticks_[part] = &add_tick(*this, number, picture);
        place += spacing;
    }
}

// Throws std::out_of_range for an ingredient that is not in the recipe, as only its parts have a
// tick.
Tween RecipeBoard::tick_off(Ingredient part) {
    return show_tick(*ticks_.at(part));
}

}  // namespace zarvelo
