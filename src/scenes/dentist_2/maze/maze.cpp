/*
 * Tells whether the vacuum can be in a place, and how far a drag gets before it meets a wall. Each
 * maze is one polygon around its corridors, and everything outside that polygon is wall. A place
 * is free when all the probes around it lie inside. A path is tested as a row of such places.
 */
#include "scenes/dentist_2/maze/maze.hpp"

#include "core/mathlib.hpp"

namespace zarvelo {
namespace {

// The points run around the corridors, and the last joins the first across the entry at the top.
// The start at x -69 lies midway between the sides at -87 and -51.
constexpr Point outline_1[] = {
    {-87, -149}, {-87, 37}, {4, 37},   {4, -93},  {10, -99}, {61, -99},  {67, -93}, {67, -43},
    {61, -37},   {28, -37}, {28, 133}, {64, 133}, {64, 5},   {70, -1},   {103, -1}, {103, -135},
    {-32, -135}, {-32, -5}, {-38, 1},  {-45, 1},  {-51, -5}, {-51, -152}};

constexpr Point outline_2[] = {
    {-87, -149}, {-87, -32}, {0, -32},   {0, -90},   {6, -96},   {59, -96},   {65, -90},
    {65, -79},   {59, -73},  {33, -73},  {27, -67},  {26, -2},   {20, 4},     {-58, 3},
    {-64, 9},    {-64, 127}, {-58, 133}, {-34, 133}, {-28, 127}, {-28, 45},   {-22, 39},
    {56, 39},    {62, 33},   {62, -31},  {68, -37},  {100, -37}, {100, -132}, {-36, -132},
    {-36, -73},  {-41, -68}, {-46, -68}, {-51, -73}, {-51, -152}};

constexpr Point outline_3[] = {
    {-87, -149}, {-87, -59}, {61, -59},  {67, -54},  {67, -50},   {61, -45},  {-63, -45}, {-63, 39},
    {22, 39},    {28, 45},   {28, 133},  {63, 133},  {63, 3},     {-21, 3},   {-27, -1},  {-27, -6},
    {-21, -10},  {103, -10}, {103, -95}, {-45, -95}, {-51, -101}, {-51, -153}};

/// The rim of the vacuum.
constexpr Point probes[] = {{0, -12}, {0, 12}, {-9, -2}, {9, -2},
                            {-7, -8}, {7, -8}, {-6, 5},  {6, 5}};

std::optional<Point> probe_in_wall(const Maze& maze, Point vacuum) {
    for (const Point probe : probes) {
        if (!pointInPolygon(maze.outline, vacuum + probe)) return probe;
    }
    return std::nullopt;
}

}  // namespace

constexpr std::array<Maze, 3> mazes{{
    {1, outline_1, {46, 110}},
    {2, outline_2, {-46, 110}},
    {3, outline_3, {46, 110}},
}};

bool Maze::fits(Point vacuum) const {
    return !probe_in_wall(*this, vacuum);
}

// A quick move can end in a corridor beyond a wall. Such a move is no longer than the maze, so its
// hundredths lie under 4 px apart, and the thinnest wall is 13 px thick.
std::optional<Maze::Contact> Maze::contact(Point from, Point to) const {
    Point place;
    // Neither end is tested here. A move of 50 px is looked at every half pixel.
    for (int hundredths = 1; hundredths < 100; ++hundredths) {
        place = from + (to - from) * (hundredths / 100.0);
        if (const auto probe = probe_in_wall(*this, place)) return Contact{place, place + *probe};
    }
    // Only the end of the move touches, so the vacuum stays at the 99th hundredth, which has just
    // passed.
    if (const auto at_goal = probe_in_wall(*this, to)) return Contact{place, place + *at_goal};
    return std::nullopt;
}

}  // namespace zarvelo
