/*
 * Draws thousands of random levels of the third minigame from fixed seeds and checks that each is
 * tidy, varied and winnable. The expect_ helpers inspect the drawn shelves: one the places of
 * jars, boxes and sweets, the other the order of the sweet kinds. Two small tests with sweets
 * placed by hand then settle which sweet hides another and which copy the hint points to.
 */
#include <set>

#include <gmock/gmock.h>

#include "minigames/minigame_3/search.hpp"

namespace zarvelo {
namespace {

const Trace no_trace = [](const std::string&) {};

bool within(const Bounds& inner, const Bounds& outer) {
    return outer.contains(inner.at(0, 0)) && outer.contains(inner.at(1, 1));
}

/// A box front may hang over the edge of its shelf.
bool on_a_shelf(const Bounds& thing, double overhang = 0) {
    for (int line = 1; line <= Shelves::lines; ++line) {
        const double y = Shelves::line_y(line);
        // A shelf is the band of 70 units above its line. For a line at y 100 a thing must lie
        // between 30 and 100, or 102 with an overhang of 2.
        if (within(thing, {0, y - 70, 320, y + overhang})) return true;
    }
    return false;
}

// A failed ASSERT returns from this helper only, so callers need ASSERT_NO_FATAL_FAILURE to stop
// as well.
void expect_tidy(const Shelves& shelves) {
    for (const Jar& jar : shelves.jars) ASSERT_TRUE(on_a_shelf(jar.bounds()));
    for (const SweetBox& box : shelves.boxes) ASSERT_TRUE(on_a_shelf(box.front(), 2));
    for (const Sweet& sweet : shelves.sweets) {
        ASSERT_TRUE(on_a_shelf(sweet.bounds())) << "sweet " << sweet.kind;
        const auto holds = [&](const SweetBox& box) {
            return box.back().contains(Point{sweet.bounds().centre().x, sweet.foot.y});
        };
        const auto box = std::ranges::find_if(shelves.boxes, holds);
        // Checked both ways: a boxed sweet must stand in some box, and a loose one in none. This
        // also makes sure that box may be dereferenced below.
        ASSERT_EQ(box != shelves.boxes.end(), sweet.boxed);
        if (!sweet.boxed) continue;
        ASSERT_GE(sweet.bounds().left, box->back().left + box->shape().margin);
        ASSERT_LE(sweet.bounds().right, box->back().right - box->shape().margin);
    }
}

void expect_varied(const Shelves& shelves) {
    std::set<int> round;
    std::map<int, int> last_seen;
    for (int number = 0; const Sweet& sweet : shelves.sweets) {
        // Loose sweets come first in the list, so the first boxed one ends the check.
        if (sweet.boxed) break;
        ASSERT_TRUE(round.insert(sweet.kind).second);
        if (round.size() == stock::sweet_kinds) round.clear();
        // Yields the kind's previous position, or 0 if it is new, and stores the current one. A
        // kind seen 5th may return 16th at the earliest, as 16 - 5 = 11.
        const int before = std::exchange(last_seen[sweet.kind], ++number);
        ASSERT_TRUE(before == 0 || number - before > 10);
    }
}

TEST(Shelves, EveryLevelIsTidyVariedAndCanBeWon) {
    for (const int levels_won : {0, 1, 2}) {
        std::size_t jars = 0, boxes = 0;
        for (int seed = 0; seed < 1500; ++seed) {
            SCOPED_TRACE(testing::Message() << levels_won << " won, seed " << seed);
            Random random(seed);
            // With a single filling, targets often have to give way.
            const Search search = draw_search(random, levels_won, no_trace, 1 + seed % 2);
            ASSERT_NO_FATAL_FAILURE(expect_tidy(search.shelves));
            ASSERT_NO_FATAL_FAILURE(expect_varied(search.shelves));

            ASSERT_EQ(std::set(search.targets.begin(), search.targets.end()).size(), 5u);
            for (const int kind : search.targets) {
                ASSERT_FALSE(search.shelves.copies_in_view(kind).empty());
            }
            jars += search.shelves.jars.size();
            boxes += search.shelves.boxes.size();
        }
        // Summed over all seeds, since a single level may well have none.
        EXPECT_EQ(jars > 0, levels_won >= 1);
        EXPECT_EQ(boxes > 0, levels_won >= 2);
    }
}

TEST(Shelves, ASweetBehindAnotherIsNotInView) {
    constexpr int large = 1, small = 11;
    const auto small_shows = [](std::vector<Sweet> sweets) {
        return !Shelves{.sweets = std::move(sweets)}.copies_in_view(small).empty();
    };
    // Among loose sweets the earlier in the list stands in front; among boxed ones, the later. At
    // y 135 the small sweet stands clear above the large one.
    EXPECT_FALSE(small_shows({{large, {10, 178}}, {small, {20, 170}}}));
    EXPECT_TRUE(small_shows({{large, {10, 178}}, {small, {20, 135}}}));
    EXPECT_TRUE(small_shows({{small, {20, 170}}, {large, {10, 178}}}));
    EXPECT_FALSE(small_shows({{small, {20, 170}, true}, {large, {10, 178}, true}}));
    EXPECT_TRUE(small_shows({{large, {10, 178}, true}, {small, {20, 170}, true}}));
}

TEST(Shelves, TheHintGoesToTheFirstFarCopyOrElseToTheLast) {
    Search search{.targets = {31},
                  .shelves = {.sweets = {{31, {0, 20}}, {31, {0, 220}}, {31, {0, 120}}}}};
    // The centres are at y 10, 210 and 110. From y 0 the first is too near and the second is far
    // enough. From y 110 none is, as 100 units do not count as far, so the last is taken.
    EXPECT_EQ(hint_goal(search, {10, 0}), (Point{10, 210}));
    EXPECT_EQ(hint_goal(search, {10, 110}), (Point{10, 110}));
}

}  // namespace
}  // namespace zarvelo
