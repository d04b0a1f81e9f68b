/*
 * Checks the display tree: how coordinates pass through nested nodes, which nodes hear a touch and
 * in what order, and how screens of other shapes map to the content area. The fixture is itself a
 * TestDevice, and its nodes note the touches they hear in one string that the tests compare.
 */
#include "platform/display/figures.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

struct Display : testing::Test, TestDevice {
    /// Notes its name and each phase that it hears, as "a0" for a touch that begins.
    template <class T>
    T& noting(T& node, char name, bool consumes) {
        node.on_touch = [=, this](const Touch& touch) {
            heard += {name, static_cast<char>('0' + static_cast<int>(touch.phase)), ' '};
            return consumes;
        };
        return node;
    }

    std::string heard;
};

TEST_F(Display, CoordinatesAndBoundsFollowAnchorScaleAndRotation) {
    auto& arm = placed(content().add<Group>(), {.x = 100, .y = 200, .rotation = 90, .scale = 2});
    auto& hand = placed(arm.add<Rect>(Size{20, 10}), {.x = 5, .anchor_x = 0});

    EXPECT_NEAR(hand.to_content().x, 100, 1e-9);
    // The rectangle's centre is 5 + 10 = 15 along the arm. Doubled and turned by 90 degrees, that
    // is 30 downwards, so 200 + 30. Its far end is at 25, giving the bottom at 250.
    EXPECT_NEAR(hand.to_content().y, 230, 1e-9);
    EXPECT_NEAR(hand.to_local({100, 250}).x, 10, 1e-9);
    EXPECT_NEAR(arm.content_bounds().left, 90, 1e-9);
    EXPECT_NEAR(arm.content_bounds().bottom, 250, 1e-9);

    content().insert_in_place(hand);
    // The hand keeps its place on the screen as it changes parent: its anchor was at 5 * 2 = 10
    // below the arm's 200.
    EXPECT_NEAR(hand.y, 210, 1e-9);
    EXPECT_TRUE(arm.local_bounds().empty());
}

TEST_F(Display, ATouchGoesFrontToBackThroughWhatShowsUntilItIsConsumed) {
    noting(content().add<Rect>(Size{99, 99}), 'z', true);
    noting(content().add<Rect>(Size{99, 99}), 'c', true);
    auto& group = noting(content().add<Group>(), 'g', false);
    noting(group.add<Rect>(Size{99, 99}), 'a', false);
    noting(group.add<Rect>(Size{99, 99}), 'x', true).alpha = 0;
    noting(group.add<Circle>(20), 'y', true);
    auto& ghost = noting(group.add<Rect>(Size{99, 99}), 'h', false);
    ghost.visible = false;
    ghost.hit_testable = true;
    auto& container = content().add<Group>();
    container.clip = Size{10, 10};
    noting(container.add<Rect>(Size{99, 99}), 'w', true);

    down({18, 18});
    // Later siblings come first, and a group after its children. The touch is outside the clip of
    // w and, about 25 from the centre, outside the circle y; x is fully transparent. Hidden h
    // hears it through hit_testable, and c consumes it before z.
    EXPECT_EQ(heard, "h0 a0 g0 c0 ");
}

TEST_F(Display, TheFocusHoldsOneTouchWhoseMovesAreMergedAndWhichASuspendCancels) {
    auto& tool = noting(content().add<Rect>(Size{10, 10}), 't', true);
    down({});
    tool.take_focus();
    // All three moves are outside the 10 by 10 tool and reach it through the focus, merged into
    // one "t1". The second frame adds nothing, and after the cancel the tool hears no more.
    for (const double x : {100, 110, 120}) platform.input.queue(Touch::Phase::moved, {x, 0});
    frame();
    frame();
    away(1s);
    move({});
    tap({100, 0});
    EXPECT_EQ(heard, "t0 t1 t3 ");
}

TEST(Letterbox, ShowsMoreThanTheContentAreaOnOneAxis) {
    const Screen tall({.width = 1080, .height = 2400, .inset_top = 135});
    EXPECT_DOUBLE_EQ(tall.width(), 320);
    // The scale is 1080 / 320 = 3.375, so 2400 pixels show 711.11 units. Half of the 231.11 beyond
    // 480 lies above the content, and the inset is 135 / 3.375 = 40.
    EXPECT_NEAR(tall.top(), -115.556, 0.001);
    EXPECT_NEAR(tall.safe().top - tall.top(), 40, 1e-9);

    const Screen tablet({.width = 1536, .height = 2048});
    // Here the height decides: 2048 / 480 makes the width 360, which leaves 20 on each side.
    EXPECT_DOUBLE_EQ(tablet.left(), -20);
    EXPECT_DOUBLE_EQ(tablet.bottom(), 480);
    EXPECT_FALSE(Screen({.width = 480, .height = 800}).hd());
}

}  // namespace
}  // namespace zarvelo
