/*
 * Drives buttons, alerts and scroll views with simulated touches and keys. The fixture is itself
 * the test device, and callbacks append short words to one shared list, so a test can check both
 * what happened and in which order. Positions are in content coordinates, and waiting lets glides
 * run out.
 */
#include "platform/widgets/push_button.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;

struct Widgets : testing::Test, TestDevice {
    PushButton& add_button() {
        const ButtonImages look{"images/ui/bttn_close1.png", "images/ui/bttn_close2.png", {40, 40}};
        auto& button = content().add<PushButton>(look, [this] { heard.push_back("release"); });
        button.onPress = [this] { heard.push_back("press"); };
        button.set_position(inside);
        return button;
    }
    static bool looks_pressed(const PushButton& button) {
        return static_cast<Image&>(*button.children()[0]).file()->name.ends_with("2.png");
    }
    void ask(const Owner& owner, const std::string& title) {
        platform.alerts.show(owner, {title, "Sure?", {"Yes", "No"}}, [=, this](AlertAnswer answer) {
            // The index counts from 1, so "No" gives 2, and 0 stands for an alert closed without
            // an answer.
            heard.push_back(title + std::to_string(answer.index.value_or(0)));
        });
    }
    void answer(std::string_view label) { tap(platform.stage.system().find(label)->to_content()); }

    static constexpr Point inside{30, 30}, outside{200, 30};
    std::vector<std::string> heard;
};

TEST_F(Widgets, AButtonReleasesOnlyForATouchThatBeginsAndEndsOnIt) {
    PushButton& button = add_button();
    drag(outside, inside);
    EXPECT_THAT(heard, ElementsAre());

    down(inside);
    EXPECT_TRUE(looks_pressed(button));
    move(outside);
    EXPECT_FALSE(looks_pressed(button));
    up(outside);
    down(inside);
    touch(Touch::Phase::cancelled, inside);
    // Neither lifting the finger outside nor a cancelled touch counts as a release, though both
    // touches began with a press.
    EXPECT_THAT(heard, ElementsAre("press", "press"));

    heard.clear();
    down(inside);
    move(outside);
    move(inside);
    up(inside);
    EXPECT_THAT(heard, ElementsAre("press", "release"));
    EXPECT_FALSE(looks_pressed(button));
}

TEST_F(Widgets, ADisabledButtonIgnoresFingersAndTheBackKey) {
    PushButton& button = add_button();
    down(inside);
    button.isEnabled = false;
    up(inside);
    tap(inside);
    button.release();
    EXPECT_THAT(heard, ElementsAre("press"));

    button.isEnabled = true;
    button.release();
    EXPECT_THAT(heard, ElementsAre("press", "release"));
}

TEST_F(Widgets, AlertsAreModalAndTakeTurns) {
    add_button();
    Group& gone = content().add<Group>();
    ask(*this, "first");
    ask(gone, "orphan");
    ask(*this, "last");
    gone.remove();
    platform.events.listen<Key>(*this, [this](const Key&) { heard.push_back("key"); });
    platform.events.listen<AlertClosed>(*this, [this](auto&) { heard.push_back("closed"); });

    tap(inside);
    press("q");
    answer("No");
    EXPECT_EQ(platform.alerts.current()->title, "orphan");
    answer("Yes");
    back();
    // The tap and the q leave no trace, since an open alert keeps them from the button and the
    // listener. The orphan still takes its turn, but its answer is dropped because its owner is
    // gone. Each answer is delivered before the closing is announced.
    EXPECT_THAT(heard, ElementsAre("first2", "closed", "closed", "last0", "closed"));
    EXPECT_EQ(platform.stage.system().descendants(), 0);
}

TEST_F(Widgets, TheBackKeyThatOpensAnAlertDoesNotCloseIt) {
    for (const auto phase : {Key::Phase::down, Key::Phase::up}) {
        const Handle opener = platform.events.listen<Key>(*this, [=, this](const Key& key) {
            if (key.phase == phase) ask(*this, "exit");
        });
        back();
        // One press of the key has a down and an up phase. When the alert opens on down, the up
        // that follows must not close it.
        EXPECT_TRUE(platform.alerts.current());
        back();
        EXPECT_FALSE(platform.alerts.current());
    }
}

TEST_F(Widgets, AScrollViewFollowsGlidesAndStopsAtItsEnds) {
    auto& view = placed(content().add<ScrollView>(Size{320, 400}), {.x = 160, .y = 200});
    view.scroll_height = 700;

    down({100, 300});
    slide({100, 300}, {100, 250}, 5);
    wait(200ms);
    up({100, 250});
    wait(1s);
    // The finger rested for 200 ms before lifting, so no glide follows and the offset is exactly
    // the 50 it moved.
    EXPECT_DOUBLE_EQ(view.offset(), 50);

    drag({100, 300}, {100, 200}, 4);
    wait(3s);
    // Content of 700 in a view of 400 scrolls by 300 at most. The quick drag brings the offset to
    // 150 and the glide carries it on to that end.
    EXPECT_DOUBLE_EQ(view.offset(), 300);

    view.locked = true;
    drag({100, 10}, {100, 390});
    EXPECT_DOUBLE_EQ(view.offset(), 300);
    view.locked = false;
    drag({100, 10}, {100, 390});
    EXPECT_DOUBLE_EQ(view.offset(), 0);
}

TEST_F(Widgets, AScrollViewTakesOverATouchFromItsContent) {
    auto& view = placed(content().add<ScrollView>(Size{320, 400}), {.x = 160, .y = 200});
    view.scroll_height = 700;
    Rect& icon = placed(view.content.add<Rect>(Size{80, 80}), {.x = 100, .y = 300});
    icon.on_touch = [&](const Touch& touch) {
        if (touch.start.y - touch.position.y > 10) view.take_touch(touch);
        if (touch.lifted()) heard.push_back("tapped");
        return true;
    };

    down({100, 300});
    move({100, 280});
    move({100, 200});
    // The icon hands the touch over at y = 280, the first move beyond its limit of 10. Scrolling
    // counts from there, so the offset is 280 - 200 = 80, not 100.
    EXPECT_DOUBLE_EQ(view.offset(), 80);
    up({100, 200});
    EXPECT_THAT(heard, ElementsAre());
}

}  // namespace
}  // namespace zarvelo
