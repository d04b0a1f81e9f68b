#include "support/play_oral_hygiene.hpp"

namespace zarvelo {
namespace {

using enum Ingredient;

TEST(Recipe, GrapesOutweighRedFruitWhichOutweighsTheRest) {
    const std::tuple<Ingredient, Ingredient, int> cases[] = {
        {mint, apple, 1},        {apple, banana, 1},      {mint, watermelon, 2},
        {strawberry, banana, 2}, {watermelon, grapes, 3}, {grapes, apple, 3}};
    for (const auto& [first, second, colour] : cases) {
        EXPECT_EQ((Recipe{{first, second, water}}.colour()), colour);
    }
}

TEST(Blender, TheEdgesOfItsDropBoxAreOutside) {
    EXPECT_TRUE(Blender::over_jar(Blender::mouth + Point{44, -89}));
    EXPECT_TRUE(Blender::over_jar(Blender::mouth + Point{-44, 29}));
    for (const Point edge : {Point{45, 0}, {-45, 0}, {0, -90}, {0, 30}}) {
        EXPECT_FALSE(Blender::over_jar(Blender::mouth + edge));
    }
}

struct Toothpaste : testing::Test {
    TestGame game;
    Player player{game};
    OralHygiene1& room = (game.enter("oralhygiene_1"), game.scene<OralHygiene1>());

    ShelfPiece& wrong_piece() const {
        const auto unwanted = [this](Ingredient flavour) { return !room.recipe.needs(flavour); };
        const std::array flavours{mint, apple, banana};
        return room.piece(*std::ranges::find_if(flavours, unwanted));
    }
};

TEST_F(Toothpaste, TheCapShutsOnAWrongIngredientAndWaterCountsOnce) {
    add_to_jar(player, water);
    player.wait_for("the bottle", [&] { return room.piece(water).at_rest(); });
    EXPECT_TRUE(room.blender.is_open());
    add_to_jar(player, water);
    add_to_jar(player, wrong_piece().ingredient);
    EXPECT_FALSE(room.blender.is_open());
    game.wait(4s);
    EXPECT_EQ(room.parts_in_jar(), 1);
    EXPECT_EQ(wrong_piece().x, wrong_piece().start.x);
}

TEST_F(Toothpaste, TwoPiecesInFlightBothLand) {
    for (const Ingredient part : {room.recipe.parts[0], room.recipe.parts[1]}) {
        game.drag(room.piece(part).position(), Blender::mouth, 2);
    }
    EXPECT_EQ(room.parts_in_jar(), 0);
    game.wait(600ms);
    EXPECT_EQ(room.parts_in_jar(), 2);
}

TEST_F(Toothpaste, APieceCaughtInTheWaveStaysInTheHand) {
    ShelfPiece& bottle = room.piece(water);
    player.wait_for("the wave", [&] { return bottle.y < bottle.start.y - 5; });
    player.pick_up(bottle);
    const Point held_at = bottle.position();
    game.wait(7s);
    EXPECT_EQ(bottle.position(), held_at);
    EXPECT_EQ(wrong_piece().position(), wrong_piece().start);
}

TEST_F(Toothpaste, AnEarlyPressPointsAtWhatIsMissing) {
    game.tap("blender_button");
    EXPECT_FALSE(wrong_piece().on_shelf());

    fill_jar(player);
    game.wait(1s);
    ASSERT_FALSE(room.tube.effect.running());
    game.tap("blender_button");
    EXPECT_TRUE(room.tube.effect.running());

    place_tube(player);
    Node& cap = game.node("blender_cap");
    game.tap(cap);
    game.tap("blender_button");
    EXPECT_TRUE(cap.effect.running());
    game.wait(600ms);
    EXPECT_EQ(cap.rotation, 110);
    EXPECT_FALSE(room.mixing_started());

    game.tap(cap);
    game.tap("blender_button");
    EXPECT_TRUE(room.mixing_started());
}

TEST_F(Toothpaste, ATubeThatWasCarriedOffComesBackAndCannotBeTakenWhileItFills) {
    fill_jar(player);
    place_tube(player);
    const Point at_nozzle = room.tube.position();
    game.drag(room.tube.content_bounds().centre(), {60, 300});
    game.tap("blender_button");
    game.wait(1s);

    game.drag(room.tube.content_bounds().centre(), {60, 300});
    game.tap("blender_cap");
    EXPECT_EQ(room.tube.position(), at_nozzle);
    EXPECT_FALSE(room.blender.is_open());
    game.wait(3300ms);
    EXPECT_FALSE(room.completed());
    game.wait(200ms);
    EXPECT_TRUE(room.next_button.visible);
}

}  // namespace
}  // namespace zarvelo
