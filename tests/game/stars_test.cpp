/*
 * These tests watch a stored star count and the counter that shows it. After a step they compare
 * two things that may differ for a while: the text on screen and the content of coins.dat, which
 * is written before a flying star is counted on screen. The fixture's store changes the number
 * directly, while a StarCounter added to the game changes it with animation. Waits between the
 * steps move the game on to the moment that is checked.
 */
#include <sys/stat.h>

#include "game/eyes_target.hpp"
#include "game/lib_coins/star_counter.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/text/text.hpp"
#include "support/failing_disk.hpp"
#include "support/game.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;

struct Stars : testing::Test {
    TestGame game;
    StarStore& store = game.practice.lib_coins;

    StarCounter& add_counter() { return game.content().add<StarCounter>(game.practice); }
    std::string shown() { return game.node<Text>("coins").text(); }
    std::string file() { return game.platform.files.read("coins.dat").value_or("no file"); }
};

TEST_F(Stars, WhateverTheFileHoldsTheCountIsAWholeNumberInRange) {
    EXPECT_EQ(store._load_coins(), 0);
    EXPECT_EQ(file(), R"({"coins":0})");

    // A fraction is cut off, so 7.9 gives 7, and a number beyond the range stops at its nearer
    // end. Stars that were promised or deposited are added on loading, as in 4 + 2 + 5 = 11, but
    // negative ones add nothing, so 4 with a deposit of -5 stays 4. Text that can't be read as an
    // object with a number counts as 0.
    const std::pair<const char*, int> files[] = {
        {R"({"coins":42})", 42},
        {R"({"coins":-3})", 0},
        {R"({"coins":7.9})", 7},
        {R"({"coins":1e300})", 999'999},
        {R"({"coins":18446744073709551615})", 999'999},
        {R"({"coins":"12"})", 0},
        {R"({"coins":NaN})", 0},
        {R"({"coins":4,"promised":-9})", 4},
        {R"({"coins":999998,"promised":1e99})", 999'999},
        {R"({"coins":4,"promised":2,"deposit":5})", 11},
        {R"({"coins":4,"deposit":-5})", 4},
        {R"({"coi)", 0},
        {"[5]", 0},
        {"", 0},
    };
    for (const auto& [content, count] : files) {
        game.platform.files.write("coins.dat", content);
        EXPECT_EQ(store._load_coins(), count) << content;
    }

    // 5 plus the largest int does not fit into an int, so the limit must be applied without
    // overflow. Taking 1'000'000, one more than the highest count, must stop at 0.
    store.set_coins(5);
    EXPECT_EQ(store.give_coins(std::numeric_limits<int>::max()), 999'999);
    EXPECT_EQ(store.take_coins(1'000'000), 0);
}

TEST_F(Stars, ASaveThatFailsKeepsTheOldFileAndLosesNoStar) {
    store.set_coins(4);
    const std::string draft = *game.platform.files.path("coins.dat.partial", Directory::documents);
    // A directory in the draft's place makes the save fail, since no file can be opened for
    // writing there. The old file must keep its 4 while the count in memory is already 6.
    ASSERT_EQ(mkdir(draft.c_str(), 0700), 0);
    store.give_coins(2);
    EXPECT_EQ(file(), R"({"coins":4})");
    add_counter();
    EXPECT_EQ(shown(), "6");

    ASSERT_EQ(rmdir(draft.c_str()), 0);
    // No star is given after the directory is gone: adding a counter is enough to get the unsaved
    // 6 into the file.
    add_counter();
    EXPECT_EQ(file(), R"({"coins":6})");
}

TEST(StarFile, AStarWonWhileTheDiskFailsInTheBackgroundIsShownAndSavedOnceItWorks) {
    const TemporaryDirectory documents;
    {
        // The game lives in an inner scope so that it is gone before a second game reads the same
        // directory. The 21 checked at the end therefore comes from the disk and not from memory.
        TestGame game({.setup = {.documents = documents.path()}});
        const auto shown = [&] { return game.node<Text>("coins").text(); };
        game.practice.lib_coins.set_coins(20);
        game.platform.files.commit_in_background = true;
        {
            const FailingDisk failing;
            game.practice.lib_coins.give_coins(1);
            game.enter("reception");
            EXPECT_EQ(shown(), "21");
        }
        // The scene is entered again after the FailingDisk object has ended, which gives the
        // unsaved star another chance to reach the file.
        game.enter("reception");
        EXPECT_EQ(shown(), "21");
    }
    EXPECT_EQ(TestGame({.setup = {.documents = documents.path()}}).platform.files.read("coins.dat"),
              R"({"coins":21})");
}

TEST_F(Stars, ADepositIsNotedInTheFileAndComesBackUnlessItIsSpent) {
    for (const bool spent : {false, true}) {
        store.set_coins(4);
        StarCounter& counter = add_counter();
        // Six are asked for but four are there, so the deposit is 4 and the count 0. The file
        // holds both numbers, so a game that ends here can add them up again on loading.
        counter.take_deposit(6);
        EXPECT_EQ(shown(), "0");
        EXPECT_EQ(file(), R"({"coins":0,"deposit":4})");
        // This has to come before the counter is destroyed, because destroying it puts an unspent
        // deposit back into the count.
        if (spent) store.spend_deposit();
        counter.destroy();
        EXPECT_EQ(file(), spent ? R"({"coins":0})" : R"({"coins":4})");
    }
}

TEST_F(Stars, AnAddedStarIsSavedAtOnceShownWhenItLandsAndFollowedByTheEyes) {
    store.set_coins(9);
    StarCounter& counter = add_counter();
    // The width is measured while the counter shows the single digit 9, to compare it with that of
    // 11 later.
    const double narrow = counter.counter.local_bounds().width();
    const std::size_t nodes = game.live().nodes;
    std::vector<std::string> targets;
    game.platform.events.listen<SetEyesTarget>(game, [&](const SetEyesTarget& event) {
        targets.push_back(event.target ? event.target->name : "nothing");
    });

    EXPECT_EQ(counter.add_coins(), 1300ms);
    EXPECT_EQ(file(), R"({"coins":10})");
    game.wait(600ms);
    EXPECT_EQ(shown(), "9");

    // It takes the place of the first, whose star still counts.
    counter.add_coins();
    // A star is not yet counted on screen 600 ms after its start, but it is after 900 ms, well
    // within the 1300 ms that add_coins returns. By now 1500 ms have passed since the first star,
    // so both are in the 11.
    game.wait(900ms);
    EXPECT_EQ(shown(), "11");
    EXPECT_GT(counter.counter.local_bounds().width(), narrow);
    game.wait(1500ms);
    // The second star becomes the target before the first has led the eyes to the counter, so
    // "counter" and "nothing" come once, at the end. The node count then shows that the stars left
    // nothing behind.
    EXPECT_THAT(targets, ElementsAre("star", "star", "counter", "nothing"));
    EXPECT_EQ(game.live().nodes, nodes);
}

TEST_F(Stars, EachStarThatIsPaidFallsOutOfTheCounter) {
    store.set_coins(12);
    StarCounter& counter = add_counter();
    for (const int price : {5, 0, 7}) {
        counter.take_coins(price);
        game.wait(500ms);
        EXPECT_EQ(game.node<Emitter>("spent_stars").particles().size(), price);
        // The particles of one payment must be gone before the next are counted. The prices add up
        // to the 12 stars of the start, and the 0 checks that a free item drops none.
        game.wait(2s);
    }
    EXPECT_EQ(shown(), "0");
}

TEST_F(Stars, TheCounterSlidesAwayOnceAndComesBack) {
    StarCounter& counter = add_counter();
    for (int i = 0; i < 2; ++i) {
        counter.show(false);
        game.wait(300ms);
    }
    // Hiding twice must move the counter by one width, not two.
    EXPECT_DOUBLE_EQ(counter.x, -counter.counter.local_bounds().width());
    counter.show();
    game.wait(600ms);
    EXPECT_EQ(counter.x, 0);
}

}  // namespace
}  // namespace zarvelo
