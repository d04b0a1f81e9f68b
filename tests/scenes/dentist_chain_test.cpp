#include <set>

#include "support/play_dentist.hpp"

namespace zarvelo {
namespace {

TEST(DentistChain, BothRoomsCanBeFinished) {
    TestGame game;
    Player player(game);
    game.enter("dentist_1");
    play_dentist_1(player);
    player.press_next("dentist_2");
    play_dentist_2(player);
    player.wait_for("the next button", [&] { return game.node("next_button").visible; });
}

}  // namespace
}  // namespace zarvelo
