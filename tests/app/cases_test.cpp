/*
 * Plays one patient of each of six cases in a single game, so stars earned in the treatments carry
 * over to the mini-games. The table pairs a case with the function that plays it; the loop admits
 * the patient, plays, and checks for leftovers before the next one.
 */
#include "support/apple_player.hpp"
#include "support/bubble_player.hpp"
#include "support/play_dentist.hpp"
#include "support/play_oral_hygiene.hpp"
#include "support/play_orthodontist.hpp"
#include "support/star_audit.hpp"
#include "support/sweet_player.hpp"

namespace zarvelo {
namespace {

// Its instances take a `Player&` like the treatment functions, which lets both kinds share one
// table.
template <class MinigamePlayer>
void win_a_level(Player& player) {
    MinigamePlayer child(player.game);
    child.win_levels(1);
    child.leave();
}

TEST(WholeGame, OnePatientOfEachCaseIsPlayedFromTheMenu) {
    TestGame game;
    const StarAudit audit(game);
    Player player(game);

    // Patients come to play only when the treatments have earned the price of a mini-game.
    for (const auto& [disease, play] : {std::pair{Disease::dentist, &play_dentist},
                                        {Disease::oral_hygiene, &play_oral_hygiene},
                                        {Disease::orthodontist, &play_orthodontist},
                                        {Disease::minigame_3, &win_a_level<SweetPlayer>},
                                        {Disease::minigame_2, &win_a_level<BubblePlayer>},
                                        {Disease::minigame_1, &win_a_level<ApplePlayer>}}) {
        SCOPED_TRACE(room_for(disease).scene);
        player.admit(disease);
        play(player);
        player.expect_nothing_left_over();
    }
    // Checked once at the end, so it covers the earnings and payments of all six patients
    // together.
    EXPECT_EQ(game.practice.lib_coins.get_coins(), 3 * 2 + 3);
}

}  // namespace
}  // namespace zarvelo
