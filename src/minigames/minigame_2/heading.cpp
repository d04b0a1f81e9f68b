/*
 * Picks a heading by probing random sectors and keeping the one with the longest way. Sectors that
 * are unwanted or already probed are set aside in one bitset, which the draws try to avoid.
 */
#include "minigames/minigame_2/heading.hpp"

#include <bitset>

#include "core/mathlib.hpp"
#include "platform/random.hpp"

namespace zarvelo {
namespace {

constexpr int sector_count = 36;
constexpr int most_probes = 34, most_draws = 100;
constexpr double shortest_way = 5;

using Sectors = std::bitset<sector_count>;

Sectors unwanted(const HeadingSearch& search) {
    Sectors sectors;
    // These are the headings 85, 95, 265 and 275, which are nearly vertical.
    for (const int vertical : {8, 9, 26, 27}) sectors.set(vertical);
    if (search.last_sector) {
        for (const int step : {sector_count - 1, 0, 1}) {
            // Adding 35 steps back by one without going negative: after sector 0, it sets aside
            // 35, 0 and 1.
            sectors.set((*search.last_sector + step) % sector_count);
        }
    }
    for (int sector = 0; sector < sector_count; ++sector) {
        const double across = rotateTo({1, 0}, heading_of_sector(sector)).x;
        if (across * search.wall_side > 0) sectors.set(sector);
    }
    return sectors;
}

/// When the wanted sectors run out, any will do.
int draw_sector(const Sectors& set_aside, Random& random) {
    int sector = 0;
    // The limit ends the loop even when no sector is left. With one left, it is missed about 6% of
    // the time.
    for (int draws = 0; draws < most_draws; ++draws) {
        sector = random.between(0, sector_count - 1);
        if (!set_aside[sector]) break;
    }
    return sector;
}

}  // namespace

std::optional<int> search_heading(const HeadingSearch& search, Random& random) {
    Sectors set_aside = unwanted(search);
    std::optional<int> best;
    double longest = shortest_way;
    // If far_enough is below 5, nothing is probed and there is no result.
    for (int probes = 0; probes < most_probes && longest <= search.far_enough; ++probes) {
        const int sector = draw_sector(set_aside, random);
        set_aside.set(sector);
        // An empty result compares as less than any number, so a heading without a hit never wins.
        if (const auto way = search.probe(heading_of_sector(sector)); way > longest) {
            longest = *way;
            best = sector;
        }
    }
    return best;
}

}  // namespace zarvelo
