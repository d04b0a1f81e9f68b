#include "scenes/orthodontist_3/orthodontist_3.hpp"

#include "scenes/orthodontist_visit.hpp"

namespace zarvelo {
namespace {

struct RubberBands : testing::Test, OrthodontistVisit {
    RubberBands() { enter("orthodontist_3"); }

    Orthodontist3& room() { return game.scene<Orthodontist3>(); }
    int selected() { return room().selection.piece() ? room().selection.piece()->id : 0; }
    void tap_tooth(Slot slot) { game.tap(player.patient().tooth_position(slot)); }
    /// The picture of the tooth's band, if it has one.
    std::string band_on(Slot slot) {
        const Node* band = player.patient().find(fmt::format("rubber_{}", slot));
        return band ? dynamic_cast<const Image*>(band)->file()->name : "";
    }
};

TEST_F(RubberBands, ASelectedColourIsTappedOntoBracketsAndEachCountsOnce) {
    tap_tooth(4);
    EXPECT_EQ(band_on(4), "");

    tap_colour(player, 3);
    tap_tooth(4);
    tap_tooth(12);
    EXPECT_THAT(band_on(4), testing::EndsWith("rubber3.png"));
    EXPECT_EQ(band_on(12), "");

    tap_colour(player, 8);
    tap_tooth(4);
    EXPECT_THAT(band_on(4), testing::EndsWith("rubber8.png"));
    EXPECT_EQ(room().bar.current, 1);
    EXPECT_EQ(heard("rubber"), 2);

    game.wait(2500ms);
    game.tap(rubber(player, 8));
    EXPECT_EQ(selected(), 0);
    game.wait(1500ms);
    for (const int colour : {3, 8}) {
        EXPECT_EQ(rubber(player, colour).position(), rubber(player, colour).start);
    }
}

TEST_F(RubberBands, ADraggedBandStaysOnABracketAndOtherwiseFliesHome) {
    const Rubber& piece = rubber(player, 5);
    carry_band(player, 5, 12);
    player.up();
    player.down(piece.position());
    EXPECT_FALSE(piece.held());
    player.up();
    game.wait(300ms);
    EXPECT_EQ(piece.position(), piece.start);
    EXPECT_EQ(room().bar.current, 0);

    tap_colour(player, 5);
    game.wait(400ms);
    player.down(piece.position());
    player.slide_to(player.patient().tooth_position(6) + Point{0, 35});
    EXPECT_EQ(selected(), 0);
    game.wait(1500ms);
    cancel_touch();
    EXPECT_THAT(band_on(6), testing::EndsWith("rubber5.png"));
    EXPECT_EQ(piece.position(), piece.start);
}

TEST_F(RubberBands, TheWaveRunsOnlyWhileNoColourIsSelected) {
    const Rubber& last = rubber(player, 10);
    const auto hops = [&] { return last.y < last.start.y - 10; };
    EXPECT_TRUE(game.wait_until(hops, 4500ms));
    tap_colour(player, 1);
    game.wait(300ms);
    EXPECT_FALSE(game.wait_until(hops, 5s));
}

}  // namespace
}  // namespace zarvelo
