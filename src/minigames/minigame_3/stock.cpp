/*
 * Holds the sizes of the sweets and sorts their kinds into classes of similar width.
 */
#include "minigames/minigame_3/stock.hpp"

namespace zarvelo::stock {
namespace {

// Kind 1 is at index 0. `at` throws for a kind outside 1 to 40.
constexpr std::array<Size, sweet_kinds> sizes{{
    {50, 47}, {50, 46}, {30, 22}, {30, 22}, {24, 27}, {24, 27}, {37, 12}, {37, 12},
    {31, 20}, {31, 20}, {21, 18}, {21, 18}, {21, 20}, {21, 20}, {27, 27}, {27, 27},
    {36, 14}, {36, 14}, {50, 25}, {50, 25}, {20, 18}, {20, 18}, {35, 30}, {35, 30},
    {36, 30}, {36, 30}, {27, 35}, {27, 35}, {35, 24}, {35, 24}, {20, 20}, {20, 20},
    {30, 26}, {30, 26}, {25, 21}, {25, 21}, {45, 37}, {45, 39}, {24, 22}, {25, 23},
}};

constexpr std::array about_20{11, 12, 13, 14, 21, 22, 31, 32};
constexpr std::array about_25{5, 6, 15, 16, 27, 28, 35, 36, 39, 40};
constexpr std::array about_30{3, 4, 9, 10, 33, 34};
constexpr std::array about_35{7, 8, 17, 18, 23, 24, 25, 26, 29, 30};
constexpr std::array about_45{37, 38};

}  // namespace

Size sweet_size(int kind) {
    return sizes.at(kind - 1);
}

// The classes are approximate: a room of 25 can bring a sweet 27 wide, so callers that need an
// exact fit must check the width. The four kinds 50 wide are in none of them.
std::span<const int> kinds_for(double room) {
    if (room >= 45) return about_45;
    if (room >= 35) return about_35;
    if (room >= 30) return about_30;
    if (room >= 25) return about_25;
    if (room >= 20) return about_20;
    return {};
}

}  // namespace zarvelo::stock
