/*
 * Plays through the parental gate, a dialog that asks for a sum before it lets the player go on.
 * The fixture opens it on behalf of an asker node, taps its buttons by name and collects the
 * callbacks in one string, so that their number and order can be checked together. A right answer
 * reports success after a delay, closing reports failure, and the back key or a vanished asker
 * reports nothing. While the gate is open it also blocks the key events.
 */
#include "core/core.hpp"
#include "core/parental_gate_dialog.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

struct Gate : testing::Test, TestDevice {
    Gate() { core.morvik_settings.parental_gate = true; }

    void show() {
        core.parental_gate.show_dialog(
            asker, {[this] { heard += "success;"; }, [this] { heard += "fail;"; }});
    }
    ParentalGateDialog* dialog() const { return core.parental_gate.open_dialog(); }
    // Needs an open dialog, because dialog() is null when there is none.
    Point place_of(const std::string& part) { return dialog()->find(part)->to_content(); }
    void type(const std::string& digits) {
        for (const char digit : digits) tap(place_of(std::string{"button_"} + digit));
    }
    // Reads the sum from the dialog itself, since the question is drawn at random.
    void answer() {
        type(std::to_string(dialog()->question.sum()));
        tap(place_of("continue"));
    }

    Core core{platform};
    Rect& asker = add_touch_blocker(content());
    std::string heard;
};

TEST(GateQuestion, NeverNeedsACarry) {
    Random random{1};
    for (int i = 0; i < 2000; ++i) {
        const GateQuestion question = draw_gate_question(random);
        // For example, 23 + 45 has the unit digits 3 + 5 = 8, so nothing is carried. The fixed
        // seed repeats the same 2000 questions on each run.
        ASSERT_THAT(question.sum(), testing::AllOf(testing::Ge(15), testing::Le(99)));
        ASSERT_TRUE(question.a > 10 && question.b > 0);
        ASSERT_TRUE(question.a % 10 > 0 && question.b % 10 > 0);
        ASSERT_LT(question.a % 10 + question.b % 10, 10);
    }
}

TEST_F(Gate, LetsEveryoneThroughInAnEditionWithoutIt) {
    core.morvik_settings.parental_gate = false;
    show();
    EXPECT_EQ(heard, "success;");
    EXPECT_FALSE(dialog() || core.KEY_EVENT_BLOCKED);
}

TEST_F(Gate, AsksAgainAfterAWrongAnswerAndOpensASecondAfterTheRightOne) {
    show();
    // A second request while the gate is open must not add another dialog or a second callback.
    show();
    type("123");
    // Two digits are the limit, so the 3 is dropped. Sums start at 15, so 12 is sure to be wrong.
    EXPECT_EQ(dialog()->input(), "12");
    tap(place_of("continue"));
    // Tapped while the wrong answer is still being shown, when the buttons have no effect.
    // Otherwise the dialog would be gone.
    tap(place_of("cancel"));
    wait(380ms);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->input(), "");

    answer();
    wait(900ms);
    EXPECT_EQ(heard, "");
    wait(100ms);
    EXPECT_EQ(heard, "success;");
    EXPECT_FALSE(content().find("parental_gate") || core.KEY_EVENT_BLOCKED);
}

TEST_F(Gate, TakesEveryTouchButOnlyAWholePressCounts) {
    // The comma makes the handler append first and then return true. Any touch that got past the
    // gate would show up in the string.
    asker.on_touch = [this](const Touch&) { return heard += "through;", true; };
    show();
    tap({2, platform.screen.top() + 2});
    tap(place_of("button_back"));
    type("47");
    tap(place_of("button_back"));
    // A press that ends on another button counts for neither, so no 7 is typed and nothing is
    // cancelled. The next drag checks the same for the close button.
    drag(place_of("button_7"), place_of("cancel"));
    drag(place_of("close"), place_of("button_3"));
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->input(), "4");

    tap(place_of("close"));
    EXPECT_EQ(heard, "fail;");
    EXPECT_FALSE(dialog());
}

TEST_F(Gate, TheBackKeyClosesOnlyTheGateAboveAnotherOverlay) {
    // The asker plays an overlay that already blocks the keys, so closing the gate must release
    // only the gate's own hold.
    core.KEY_EVENT_BLOCKED.hold(asker);
    platform.events.listen<Key>(asker, [this](const Key& key) {
        if (key.phase == Key::Phase::down) asker.remove();
    });
    show();
    back();
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(asker.alive() && core.KEY_EVENT_BLOCKED);
    EXPECT_EQ(heard, "");
    back();
    EXPECT_FALSE(core.KEY_EVENT_BLOCKED);
}

TEST_F(Gate, ClosesSilentlyWhenWhoeverAskedIsGone) {
    show();
    answer();
    // Removed within the second between the right answer and its callback, which then must not
    // run.
    asker.remove();
    wait(2s);
    EXPECT_FALSE(dialog());
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace zarvelo
