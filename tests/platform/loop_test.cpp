/*
 * Drives a test device through frames and checks what timers, animations, events, errors and scene
 * changes do in each of them. A test hangs callbacks on a node, moves time on with `frame()` and
 * `wait()`, and then reads what the callbacks left in a variable or on the node. The expected
 * numbers rest on sixty frames to the second, so 100ms is six frames. The scene tests share one
 * trace string, to which a room adds a word at each phase of its life.
 */
#include "platform/display/figures.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;

struct Loop : testing::Test, TestDevice {
    Rect& box = content().add<Rect>(Size{10, 10});
};

TEST_F(Loop, TimersFireOnTimeAtMostOnceAFrameAndNeverInTheirFirst) {
    std::vector<Millis> times;
    int quick = 0;
    box.every(
        100ms, [&] { times.push_back(platform.clock.now()); }, 3);
    box.every(1ms, [&] { ++quick; });
    // The outer timer fires in the first frame. The inner one is born during that frame and has to
    // wait for the second, so x is still 0 after one `frame()`.
    box.after(0ms, [&] { box.after(0ms, [&] { box.x = 1; }); });

    frame();
    EXPECT_EQ(box.x, 0);
    frame();
    EXPECT_EQ(box.x, 1);
    // Two frames have already run, so this completes exactly one second. The 1ms timer is due a
    // thousand times in it but fires once a frame, 60 times.
    wait(1s - 2 * frame_period);
    EXPECT_THAT(times, ElementsAre(100ms, 200ms, 300ms));
    EXPECT_EQ(quick, 60);
}

TEST_F(Loop, AHandleCancelsWhatItHeldAndPausesWhatItHolds) {
    std::string fired;
    box.timer = box.after(100ms, [&] { fired += "old"; });
    // Assigning the new handle drops the first timer, so "old" is never added. A timer that fires
    // once no longer counts as running inside its own callback, hence "new".
    box.timer = box.after(100ms, [&] { fired += box.timer.running() ? "running" : "new"; });
    box.timer.pause();
    wait(1s);
    EXPECT_EQ(fired, "");
    box.timer.pause(false);
    wait(100ms);
    EXPECT_EQ(fired, "new");
}

TEST_F(Loop, ASequenceTakesExactlyItsSumAndReadsItsStartAfterItsDelay) {
    bool done = false;
    // The steps end at 105, 200 and 300ms. No frame falls on 105ms, so the time left over in that
    // frame must count towards the next step. `by` starts from the 0.3 it finds at 200ms, which
    // makes 0.8 halfway through.
    animate(box).wait(105ms).to({.x = 0.3}, 95ms, easing::in_sine).by({.x = 1}, 100ms).call([&] {
        done = true;
    });
    box.x = 50;
    wait(100ms);
    EXPECT_EQ(box.x, 50);
    wait(100ms);
    EXPECT_NEAR(box.x, 0.3, 1e-9);
    wait(50ms);
    EXPECT_NEAR(box.x, 0.8, 1e-9);
    EXPECT_FALSE(done);
    wait(50ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(platform.tweens.running(), 0);
}

TEST_F(Loop, EveryEasingEndsExactlyOnItsGoal) {
    for (const Easing curve : {easing::linear, easing::in_sine, easing::out_sine,
                               easing::in_out_sine, easing::out_cubic, easing::out_quart}) {
        box.set({.x = 0.1, .scale = 3});
        // 70ms is 4.2 frames, so the last frame overshoots the end and the value must land on the
        // goal itself; the comparison is exact.
        animate(box).to({.x = 0.7, .scale = 1}, 70ms, curve);
        wait(100ms);
        EXPECT_EQ(box.x, 0.7);
        EXPECT_EQ(box.scale_y, 1);
    }
    animate(box).to({.x = 9}, 100ms, easing::there_and_back);
    wait(100ms);
    EXPECT_EQ(box.x, 0.7);
}

TEST_F(Loop, ALoopOfInstantStepsDoesNotHang) {
    // A step without duration uses up no time, so the loop may go round just once a frame: five
    // frames add 5.
    animate(box).by({.x = 1}, 0ms).loop();
    wait(5 * frame_period);
    EXPECT_EQ(box.x, 5);
}

TEST_F(Loop, AnExceptionBecomesAnEventAndIsFatalOnlyWhenNobodyHandlesIt) {
    expects_errors = true;
    Handle handler{platform.events.listen<UnhandledError>(box, [](auto&) { return true; })};
    box.every(0ms, [] { throw std::runtime_error("ouch"); });
    frame();
    EXPECT_THAT(errors(), ElementsAre("ouch"));
    EXPECT_FALSE(platform.exit_status);
    handler.cancel();
    // The timer throws again in this frame. With the listener gone, the same error now sets the
    // exit status.
    frame();
    EXPECT_EQ(platform.exit_status, 1);
}

TEST_F(Loop, NothingRunsWhileSuspended) {
    box.after(0ms, [&] { box.x = 1; });
    platform.suspend();
    wait(1s);
    EXPECT_EQ(box.x, 0);
    platform.resume();
    frame();
    EXPECT_EQ(box.x, 1);
}

struct Room : Group, Scene {
    Room(Group& parent, std::string& trace) : Group(parent), trace(trace) { trace += "create "; }
    void will_show() override { trace += "will_show "; }
    void did_show() override { trace += "did_show "; }
    void will_hide() override { trace += "will_hide "; }
    void on_remove() override { trace += "destroy "; }

    std::string& trace;
    // `tool` is made from `shelf`, so the order of these two members matters.
    Group& shelf = add<Group>();
    Rect& tool = shelf.add<Rect>(Size{50, 50});
};

struct Rooms : testing::Test {
    Rooms() {
        device.platform.scenes.define<Room>("one", trace);
        device.platform.scenes.define<Room>("two", trace);
    }
    Room& enter(const char* name, SceneEffect effect = SceneEffect::none) {
        device.platform.scenes.go_to(name, effect, 200ms);
        return dynamic_cast<Room&>(*device.platform.scenes.view());
    }

    // Declared before `device` and so destroyed after it: rooms that go down with the device still
    // write here.
    std::string trace;
    TestDevice device;
};

TEST_F(Rooms, ACrossFadeRunsThePhasesInOrderAndHoldsTouchesBack) {
    enter("one");
    trace.clear();
    enter("two", SceneEffect::cross_fade).tool.on_touch = [&](const Touch& touch) {
        if (touch.began()) trace += "touch";
        return true;
    };
    // This tap falls within the 200ms fade and must leave nothing in the trace. The one after the
    // wait adds the single "touch".
    device.tap({});
    device.wait(200ms);
    device.tap({});
    EXPECT_EQ(trace, "will_hide destroy create will_show did_show touch");
}

TEST_F(Rooms, AHandlerMayDestroyItsOwnNodeItsParentOrItsScene) {
    using Trigger = std::function<void(Room&, Callback)>;
    const Trigger triggers[] = {
        [](Room& room, Callback act) { room.tool.every(0ms, act); },
        [](Room& room, Callback act) { animate(room.tool).call(act).call(act); },
        [](Room& room, Callback act) {
            room.platform().events.listen<Frame>(room.tool, [act](auto&) { act(); });
        },
        [](Room& room, Callback act) {
            room.tool.on_touch = [act](const Touch&) { return act(), false; };
        },
    };
    const std::function<void(Room&)> deeds[] = {
        [](Room& room) { room.tool.remove(); },
        [](Room& room) { room.shelf.remove(); },
        [this](Room&) { enter("two"); },
    };
    for (const auto& trigger : triggers) {
        for (const auto& deed : deeds) {
            int calls = 0;
            // An earlier deed may have removed the tool of a room that is still on show, so
            // `go_to` must build a fresh room even when "one" is the current scene.
            Room& room = enter("one");
            trigger(room, [&] {
                // Fetched before the deed, which may destroy the room. The calls on `tool` after
                // it rely on a removed node staying usable until the handler returns.
                Rect& tool = room.tool;
                deed(room);
                tool.remove();
                // A timer set on a removed node must not fire; if it did, `calls` would jump by
                // 100.
                tool.after(0ms, [&] { calls += 100; });
                ++calls;
            });
            device.drag({}, {5, 5});
            EXPECT_EQ(calls, 1);
        }
    }
}

}  // namespace
}  // namespace zarvelo
