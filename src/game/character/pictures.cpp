/*
 * Builds the definitions of the character's pictures: file path, size, place and, for teeth,
 * mirroring and tint. tooth_picture() takes a slot's entry from the table, has the layer's picture
 * described as for a left-hand tooth, and then adapts it to the slot.
 */
#include "game/character/pictures.hpp"

#include <fmt/core.h>

#include "game/character/tables.hpp"

namespace zarvelo {
namespace {

/// The black tooth and the yellow tint are the healthy tooth's picture, multiplied onto it.
constexpr std::array<std::string_view, tooth_layer_count> tooth_layer_images{
    "tooth",       "tooth_orange", "sad",          "tooth_tartar", "hole",
    "tooth",       "tooth",        "tooth_yellow", "tooth_plaque", "tooth_angle",
    "tooth_angle", "glue",         "bracket",      "tooth_plaque"};

ImageDefinition unmirrored_picture(const ToothData& tooth, ToothLayer layer) {
    // Layers count from 1 and the array from 0; at() throws for a layer outside it.
    const std::string_view stem = tooth_layer_images.at(static_cast<int>(layer) - 1);
    const Point place{tooth.x, tooth.y};
    const AngledTooth& angled = angled_teeth[tooth.id];
    // Slot 5 has shape 1, so its first pose is "tooth_angle1_1", 20 by 19, at y = 7 + 1 = 8.
    const auto crooked = [&](int pose, Size size) {
        return character_picture(fmt::format("{}{}_{}", stem, tooth.id, pose), size,
                                 place + Point{0, angled.shift_y});
    };
    switch (layer) {
    case ToothLayer::hole: return character_picture(stem, {8, 8}, place);
    case ToothLayer::glue: return character_picture(stem, {10, 10}, place);
    case ToothLayer::tooth_angle1: return crooked(1, angled.first);
    case ToothLayer::tooth_angle2: return crooked(2, angled.second);
    default:
        return character_picture(fmt::format("{}{}", stem, tooth.id), {tooth.width, tooth.height},
                                 place);
    }
}

}  // namespace

ImageDefinition character_picture(std::string_view stem, Size size, Point place) {
    return {.image = fmt::format("images/character/{}.png", stem),
            .width = size.width,
            .height = size.height,
            .x = place.x,
            .y = place.y};
}

ImageDefinition tooth_picture(Slot slot, ToothLayer layer) {
    const ToothData& tooth = tooth_slots[slot];
    ImageDefinition picture = unmirrored_picture(tooth, layer);
    // Mirrors the picture only, as the table's x is already on the right. Glue keeps its own
    // direction.
    if (tooth.flip && layer != ToothLayer::glue) picture.scale_x = -1;
    if (layer == ToothLayer::black || layer == ToothLayer::yellow) {
        picture.blend = Blend::multiply;
        // Multiplying by 0.2 darkens the tooth to a fifth, while the yellow takes out all blue,
        // softened by its alpha of 0.3.
        picture.tint = layer == ToothLayer::black ? Color{0.2, 0.2, 0.2} : Color{1, 0.7, 0, 0.3};
    }
    return picture;
}

}  // namespace zarvelo
