#include "scenes/oralhygiene_1/recipe_board.hpp"

#include "core/ui_effects.hpp"
#include "core/utils/layout.hpp"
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
    add_image("menu_m", *this, toothpaste_picture("menu_m", {185, 51}, {-1, 0}));
    add_image("menu_l", *this, toothpaste_picture("menu_l", {23, 51}, {-105, 0}));
    add_image("menu_r", *this, toothpaste_picture("menu_r", {23, 51}, {103, 0}));

    double place = -spacing;
    for (const Ingredient part : recipe.parts) {
        const int number = static_cast<int>(part);
        const std::string icon = fmt::format("item{}", number + 7);
        add_image(icon, *this, toothpaste_picture(icon, icon_sizes[number], {place, 0}));
        if (part != recipe.parts.back()) {
            add_image(fmt::format("plus_{}", number), *this,
                      {"images/popups/plus.png", 25, 26, place + spacing / 2});
        }
        ticks_[part] = &add_image(fmt::format("thick_{}", number), *this,
                                  {"images/ui/tick.png", 30, 25, place + 10, 10});
        ticks_[part]->visible = false;
        place += spacing;
    }
}

Tween RecipeBoard::tick_off(Ingredient part) {
    return ui_effects::press(placed(*ticks_.at(part), {.scale = 0.0001}));
}

}  // namespace zarvelo
