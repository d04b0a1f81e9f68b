#pragma once

// Where everything in the mouth lies. Places are relative to the origin of their jaw.

#include "game/patient.hpp"
#include "platform/geometry.hpp"

namespace zarvelo {

/// In the character's coordinates.
constexpr Point jaw_origin(Jaw jaw) {
    return jaw == Jaw::top ? Point{-2, 11} : Point{-3, 67};
}
/// The direction of y in which a jaw's gum lies from its teeth.
constexpr double towards_gum(Jaw jaw) {
    return jaw == Jaw::top ? -1 : 1;
}

struct ToothData {
    /// The shape, 1 to 8, which picks the pictures.
    int id;
    double width, height;
    double x, y;
    /// The right-hand teeth are the left-hand ones mirrored.
    bool flip;
};

inline constexpr Numbered<ToothData, slot_count> tooth_slots{{{
    {1, 21, 22, -64, 7, false},
    {2, 21, 25, -50, 0, false},
    {3, 21, 25, -34, -5, false},
    {4, 24, 27, -12, -8, false},
    {1, 21, 22, 64, 7, true},
    {2, 21, 25, 50, 0, true},
    {3, 21, 25, 33, -5, true},
    {4, 24, 27, 12, -8, true},
    {8, 21, 22, -63, -7, false},
    {7, 21, 25, -49, 0, false},
    {6, 21, 26, -31, 6, false},
    {5, 23, 25, -11, 9, false},
    {8, 21, 22, 63, -7, true},
    {7, 21, 25, 49, 0, true},
    {6, 21, 26, 31, 6, true},
    {5, 23, 25, 11, 9, true},
}}};

/// In the character's coordinates.
constexpr Point slot_centre(Slot slot) {
    return jaw_origin(jaw_of_slot(slot)) + Point{tooth_slots[slot].x, tooth_slots[slot].y};
}

/// Bottom first.
inline constexpr auto layer_draw_order = [] {
    using enum ToothLayer;
    return std::array{tooth,        yellow, tooth_tartar, hole,         black,
                      tooth_orange, sad,    tooth_yellow, tooth_plaque, tooth_angle1,
                      tooth_angle2, glue,   bracket};
}();

struct AngledTooth {
    /// Of its first and its second pose.
    Size first, second;
    /// From the straight tooth's place.
    double shift_y = 0;
};

/// By shape.
inline constexpr Numbered<AngledTooth, 8> angled_teeth{{{
    {{20, 19}, {25, 19}, 1},
    {{21, 29}, {24, 24}},
    {{22, 24}, {23, 26}, -1},
    {{26, 27}, {27, 28}},
    {{24, 25}, {24, 25}},
    {{22, 25}, {25, 26}},
    {{22, 26}, {22, 24}},
    {{17, 17}, {23, 19}},
}}};

struct RubberPose {
    double x, y, scale, rotation;
};

inline constexpr Numbered<RubberPose, slot_count> rubber_poses{{{
    {-66.5, 7.5, 0.46, -15},
    {-51, 1, 0.58, -15},
    {-35, -5, 0.62, -9},
    {-12, -8, 0.7, 0},
    {66.5, 7.5, 0.46, 15},
    {51, 1, 0.58, 15},
    {34, -5, 0.62, 9},
    {12, -8, 0.7, 0},
    {-66, -7, 0.46, 24},
    {-50, 0, 0.58, 22},
    {-32, 7, 0.62, 9},
    {-11, 10, 0.7, 0},
    {66, -7, 0.46, -24},
    {50, 0, 0.58, -20},
    {32, 7, 0.62, -9},
    {11, 10, 0.7, 0},
}}};

struct FlossGap {
    /// How a scrap of food sits in it.
    double x, y, rotation;
    bool flip;
    /// From the scrap to the deepest point that the floss reaches.
    double offset_y;
    /// The floss is held in the gap once it is past the middle of this tooth.
    Slot reference;
};

inline constexpr Numbered<FlossGap, gap_count> floss_gaps{{{
    {-61, 0, -12, false, -2, 2},
    {-44, -10, -6, false, -2, 3},
    {-23, -14, 0, false, -2, 4},
    {61, 0, 12, true, -2, 6},
    {44, -10, 6, true, -2, 7},
    {23, -14, 0, true, -2, 8},
    {0, -15, 8, false, -2, 8},
    {-59, 1, 12, false, 2, 9},
    {-42, 9, 6, false, 2, 10},
    {-23, 15, 0, false, 2, 11},
    {60, 1, -12, true, 2, 13},
    {42, 10, -6, true, 2, 14},
    {23, 15, 0, true, 2, 15},
    {0, 17, -8, false, 2, 15},
}}};

/// A side of a tooth that borders a gap. The gap's scrap lies on that tooth.
struct GapLine {
    enum Edge { left = -1, right = 1 };

    Slot slot;
    Edge edge;
    Gap gap;
};

inline constexpr std::array<GapLine, 16> gap_lines{{
    {2, GapLine::left, 1},
    {3, GapLine::left, 2},
    {4, GapLine::left, 3},
    {4, GapLine::right, 7},
    {6, GapLine::right, 4},
    {7, GapLine::right, 5},
    {8, GapLine::right, 6},
    {8, GapLine::left, 7},
    {10, GapLine::left, 8},
    {11, GapLine::left, 9},
    {12, GapLine::left, 10},
    {12, GapLine::right, 14},
    {14, GapLine::right, 11},
    {15, GapLine::right, 12},
    {16, GapLine::right, 13},
    {16, GapLine::left, 14},
}};

/// By kind of food.
inline constexpr Numbered<Size, 6> scrap_sizes{
    {{{5, 10}, {10, 12}, {6, 14}, {10, 10}, {8, 10}, {10, 11}}}};

}  // namespace zarvelo
