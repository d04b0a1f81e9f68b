/*
 * Fits braces by hand in three steps that build on each other: glue on the teeth, a bracket on
 * each glued tooth, then a wire in one stroke along the jaw. The cases break this order, interrupt
 * a step or rush it, and check that nothing is fixed too early or twice. Each enters the room
 * itself, with the jaws it needs.
 */
#include "scenes/orthodontist_2/tweezers.hpp"
#include "scenes/orthodontist_visit.hpp"

namespace zarvelo {
namespace {

const std::vector<Slot> upper_teeth{1, 2, 3, 4, 5, 6, 7, 8};

struct Braces : testing::Test, OrthodontistVisit {
    Tweezers& tweezers() { return game.node<Tweezers>("bracket"); }
    void dab(const Tool& tool, Slot slot) {
        const Point tooth = player.patient().tooth_position(slot);
        player.carry(tool, tooth);
        // Stops by count, not by result, as some dabs are meant to fail: the test is false 20
        // times and true on the 21st call.
        player.rub(tool, tooth, [moves = 20]() mutable { return moves-- == 0; });
    }
};

TEST_F(Braces, GlueKeepsToTheBracedJawAndABracketWaitsForItsGlue) {
    enter("orthodontist_2", {Jaw::bottom});
    player.pick_up(tweezers());
    EXPECT_EQ(hinted({"glue"}), "glue");
    fetch_bracket(player);
    dab(tweezers(), 12);
    cancel_touch();
    player.wait_for("the way home", [&] { return tweezers().at_rest(); });
    EXPECT_EQ(tweezers().position(), tweezers().start);
    EXPECT_TRUE(tweezers().loaded());
    EXPECT_FALSE(has(12, ToothLayer::bracket));

    Tool& glue = player.tool("glue");
    player.pick_up(glue);
    dab(glue, 4);
    dab(glue, 12);
    player.put_down(glue);
    EXPECT_FALSE(has(4, ToothLayer::glue));

    player.pick_up(tweezers());
    dab(tweezers(), 12);
    EXPECT_TRUE(has(12, ToothLayer::bracket));
    // Heard once, since the bracket fetched before the glue came is still the one being set.
    EXPECT_EQ(heard("grab_fixer"), 1);
}

TEST_F(Braces, TheHintAsksForGlueUntilEveryDropCanTakeABracket) {
    enter("orthodontist_2");
    glue_teeth(player, {1, 2, 3, 5, 6, 7, 8});
    Tool& glue = player.tool("glue");
    player.pick_up(glue);
    // The bar is full before the drop on tooth 4 is ready for a bracket, so the hint must go by
    // the drops and not by the bar.
    player.rub(glue, player.patient().tooth_position(4), [&] { return glue.bar.is_finished(); });
    player.put_down(glue);
    EXPECT_EQ(hinted({"glue", "bracket"}), "glue");

    glue_teeth(player, {4});
    EXPECT_EQ(hinted({"glue", "bracket"}), "bracket");
}

TEST_F(Braces, TweezersCaughtOnTheirWayInComeHomeWhole) {
    enter("orthodontist_2");
    player.wait_for("the tweezers", [&] { return tweezers().alpha > 0.7; });
    player.down(tweezers().position());
    ASSERT_TRUE(tweezers().held());
    player.put_down(tweezers());
    EXPECT_EQ(tweezers().alpha, 1);
    EXPECT_EQ(tweezers().position(), tweezers().start);
}

TEST_F(Braces, AWireTakesOneWholeStrokeAlongAJawWithAllItsBrackets) {
    enter("orthodontist_2", {Jaw::top, Jaw::bottom});
    // Traces to the middle, lets slip disturb the stroke, and goes on to the end; the result tells
    // whether the jaw has its wire.
    const auto stroke = [&](
                            Jaw jaw, double from, double to, const Callback& slip = [] {}) {
        trace_wire(player, jaw, from, 0);
        slip();
        player.slide_to(on_guide(player, jaw, to));
        player.up();
        return player.record().has_wire(jaw);
    };
    glue_teeth(player, upper_teeth);
    EXPECT_FALSE(stroke(Jaw::top, -70, 70));
    set_brackets(player, upper_teeth);

    // Each of these breaks one rule: a jaw without brackets, a start at -50, an end at 60, a step
    // of 1 backwards, and a dip of 30 off the guide.
    EXPECT_FALSE(stroke(Jaw::bottom, -70, 70));
    EXPECT_FALSE(stroke(Jaw::top, -50, 70));
    EXPECT_FALSE(stroke(Jaw::top, -70, 60));
    EXPECT_FALSE(stroke(Jaw::top, -70, 70, [&] { player.move(player.finger() - Point{1, 0}); }));
    EXPECT_FALSE(stroke(Jaw::top, -70, 70, [&] { player.move(player.finger() + Point{1, 30}); }));

    const Node& line = *game.node<Group>("line_top").find("line");
    trace_wire(player, Jaw::top, 70, -20);
    EXPECT_EQ(line.alpha, 1);
    EXPECT_NEAR(line.mask->x - 75, -20, 0.01);
    cancel_touch();
    EXPECT_EQ(line.alpha, 0);

    EXPECT_TRUE(stroke(Jaw::top, 70, -70));
    // A stroke over a fitted wire must not fasten it again, so zip_tie stays at 1.
    stroke(Jaw::top, 70, -70);
    game.wait(1s);
    EXPECT_EQ(heard("zip_tie"), 1);
    EXPECT_FALSE(room().completed());
}

TEST_F(Braces, AQuickStrokeThatPassesTheFarEndOnTheArchFitsTheWire) {
    struct Flick {
        /// The stroke runs along the guide from `from` to `before` in short moves, and then in one
        /// to `to`, or to `off` from there.
        double from, before, to;
        Point off;
        bool fits;
    };
    // Overshooting is allowed on the arch: a last move from 40 to 88 or 100 passes 70, where a
    // slow stroke already fits. The last flick leaves the arch by {60, 80} and fits nothing.
    const Flick flicks[] = {
        {-70, 40, 88, {}, true},
        {-70, 40, 100, {}, true},
        {70, -40, -100, {}, true},
        {-70, 40, 40, {60, 80}, false},
    };
    for (const auto& [from, before, to, off, fits] : flicks) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        enter("orthodontist_2");
        glue_teeth(player, upper_teeth);
        set_brackets(player, upper_teeth);
        trace_wire(player, Jaw::top, from, before);
        player.move(on_guide(player, Jaw::top, to) + off);
        player.up();
        EXPECT_EQ(player.record().has_wire(Jaw::top), fits);
        EXPECT_EQ(heard("zip_tie"), fits ? 1 : 0);
    }
}

}  // namespace
}  // namespace zarvelo
