#include "support/apple_player.hpp"

namespace zarvelo {
namespace {

TEST(Apples, AVisitIsPlayedThroughOnEveryScreen) {
    for (const Panel panel : {Panel{}, tall_phone, tablet}) {
        TestGame game({.setup = {.panel = panel}});
        game.practice.lib_coins.set_coins(30);
        game.enter("minigame_1");
        ApplePlayer(game).play_visit();
    }
}

TEST(Apples, LeavingAtAnyMomentLeavesNothingOver) {
    expect_clean_exits<ApplePlayer>("minigame_1");
}

}  // namespace
}  // namespace zarvelo
