/*
 * Holds the two tables of pictures that a patient is put together from, one for each view. Parts
 * common to both genders come first, then a set for each gender, which Look::of() picks. Of paired
 * parts only the left one is listed. The header's extern declarations must be visible here, since
 * constexpr alone would keep both tables private to this source.
 */
#include "game/character/looks.hpp"

namespace zarvelo::looks {

// Neither gender has a mouth here, so that part keeps an empty stem. Eyelids use the default
// shift: a boy's left one at -50 puts its twin at 50 - 1 = 49. The height of the brows is also the
// rest position to which pulling_tooth_animate() returns them, so moving them here moves the frown
// too.
constexpr Look opened{
    .item_suffix = "",
    .eyes_back = {"eyes_back2", {181, 108}, {-1, -36}},
    .pupil_y = -30,
    .head = {"head2", {244, 234}, {0, 0}},
    .shut_eyes = {{"eye_closed2", {56, 46}, {-49, -36}}},
    .glasses = {"glasses_{}_cropped", {183, 69}, {0, -30}},
    .hair_over_glasses = true,
    .boy{
        .eyelids = {{"eyelid_boy4", {54, 50}, {-50, -32}}},
        .brows = {{"brow_boy4", {43, 22}, {-48, -72}}},
        .hair = {{{
            {{"hair_boy7", {205, 190}, {0, -95}}, {"cap_back2", {220, 147}, {0, 25}}},
            {{"hair_boy8", {197, 157}, {0, -80}}},
            {{"hair_boy9", {199, 168}, {0, -86}}},
            {{"hair_boy10", {200, 142}, {1, -73}}},
            {{"hair_boy11", {201, 152}, {-1, -78}}},
            {{"hair_boy12", {224, 221}, {2, -43}}},
        }}},
    },
    .girl{
        .eyelids = {{"eyelid_girl4", {62, 50}, {-54, -32}}},
        .brows = {{"brow_girl4", {41, 22}, {-48, -71}}},
        .hair = {{{
            {{"hair_girl7", {256, 312}, {-4, -31}}},
            {{"hair_girl8", {232, 202}, {-1, -57}}, {"hair_girl8_back", {316, 254}, {0, -16}}},
            {{"hair_girl9", {264, 278}, {-1, -19}}},
            {{"hair_girl10", {236, 206}, {-0.5, -60}}, {"hair_girl10_back", {236, 125}, {-1, 105}}},
            {{"hair_girl11", {235, 203}, {0, -55}}, {"hair_girl11_back", {251, 187}, {5, 93}}},
            {{"hair_girl12", {249, 204}, {7, -49}}, {"hair_girl6_back", {286, 224}, {5, 93}}},
        }}},
    },
};

// Both genders need a mouth here, because spit() animates it. The shut eyes and eyelids have a
// shift of -3, so a boy's eyelid at -49 has its twin at 46. Hair is stored by position: the third
// boy's entry is hair_boy3 here and hair_boy9 in `opened`, so reorder both tables together.
constexpr Look closed{
    .item_suffix = "_closed",
    .eyes_back = {"eyes_back1", {182, 108}, {-1, -1}},
    .pupil_y = 7,
    .head = {"head1", {258, 266}, {0, -20}},
    .shut_eyes = {{"eye_closed1", {54, 52}, {-49, 4}}, -3},
    .glasses = {"glasses{}", {185, 69}, {-1, 5}},
    .hair_over_glasses = false,
    .boy{
        .eyelids = {{"eyelid_boy1", {55, 46}, {-49, 6}}, -3},
        .brows = {{"brow_boy2", {50, 16}, {-50, -30}}},
        .mouth = {"mouth_boy1", {56, 26}, {0, 75}},
        .hair = {{{
            {{"hair_boy1", {244, 205}, {-1, -84}}, {"cap_back1", {236, 147}, {0, 10}}},
            {{"hair_boy2", {222, 188}, {1, -73}}},
            {{"hair_boy3", {228, 188}, {0, -83}}},
            {{"hair_boy4", {240, 198}, {-1, -86}}},
            {{"hair_boy5", {236, 176}, {-2, -77}}},
            {{"hair_boy6", {263, 183}, {1, -80}}},
        }}},
    },
    .girl{
        .eyelids = {{"eyelid_girl1", {62, 46}, {-53, 6}}, -3},
        .brows = {{"brow_girl2", {48, 15}, {-50, -30}}},
        .mouth = {"mouth_girl1", {56, 30}, {0, 75}},
        .hair = {{{
            {{"hair_girl1", {271, 335}, {0, -21}}},
            {{"hair_girl2", {326, 232}, {-2, -52}}},
            {{"hair_girl3", {276, 310}, {-6, -13}}},
            {{"hair_girl4", {250, 342}, {-2, 6}}},
            {{"hair_girl5", {262, 228}, {5, -58}}, {"hair_girl5_back", {270, 246}, {6, 74}}},
            {{"hair_girl6", {257, 257}, {2, -39}}, {"hair_girl6_back", {286, 224}, {0, 95}}},
        }}},
    },
};

}  // namespace zarvelo::looks
