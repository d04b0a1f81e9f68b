/*
 * Runs step effects on one small box and records, as a string of marks, which callbacks fired and
 * in what order. Each test starts one or more effects, lets simulated time pass and then compares
 * the marks and the box's final state. A mark that is missing shows a chain that was replaced or
 * refused.
 */
#include "core/ui_effects.hpp"

#include "core/core.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

struct StepEffects : testing::Test, TestDevice {
    Rect& box = content().add<Rect>(Size{20, 20});
    std::string calls;

    // The callback holds `this`, so it must not run after the fixture is gone.
    Callback note(char mark) {
        return [this, mark] { calls += mark; };
    }
};

TEST_F(StepEffects, WhatFollowsAChainRunsAFrameAfterItUnlessTheChainWasReplaced) {
    box.visible = false;
    ui_effects::press(box).call(note('x'));
    ui_effects::bounce(box, {.times = {100, 0, 100}, .scales = {2, 3, 4}, .flipped = -1},
                       {.step_callbacks = {note('1'), note('2'), note('3')}})
        .call(note('!'));
    EXPECT_TRUE(box.visible);

    wait(200ms);
    // The steps take 100 + 0 + 100 ms, so the last scale, 4, has just been reached, and `flipped`
    // turns its x to -4. The '!' is still a frame away.
    EXPECT_EQ(box.scale_x, -4);
    EXPECT_EQ(box.scale_y, 4);
    EXPECT_EQ(calls, "12");
    // That chain is over, so one that starts in the same frame does not replace what follows it.
    ui_effects::press(box).call(note('?'));
    wait(1s);
    // There is no 'x', as the bounce replaced that press, and no '3' either.
    EXPECT_EQ(calls, "12!?");
}

TEST_F(StepEffects, TablesThatDoNotMatchAreLoggedAndLeaveTheNodeAlone) {
    const Core core{platform, make_settings({.debug = true}, platform)};
    ui_effects::press(box).call(note('!'));
    // A valid bounce shows the box at once, so a box still hidden at the end proves that the
    // refused ones did not touch it.
    box.visible = false;
    ui_effects::bounce(box, {.times = {1, 2, 3}, .scales = {1, 2}}).call(note('x'));
    EXPECT_EQ(log_lines().back(), "UI EFFECTS: Lenghts of times and scales tables must match!");
    // This call lacks a table and also has lengths that differ; the last line logged names the
    // missing table.
    ui_effects::bouncexy(box, {.times = {1}, .offsets_x = {1, 2}}).call(note('x'));
    EXPECT_EQ(log_lines().back(), "UI EFFECTS: Offsets y table not provided!");
    wait(1s);
    EXPECT_FALSE(box.visible);
    // The refused effects did not replace the running press, so its '!' still arrives.
    EXPECT_EQ(calls, "!");
}

TEST_F(StepEffects, ALoopOfOffsetsJittersAboutItsStart) {
    ui_effects::bouncexy(box, {.times = {50, 50}, .offsets_x = {-1, 1}, .offsets_y = {0, 0}},
                         {.loop = true});
    // One cycle is 100 ms. Ten seconds make 100 cycles, and 50 ms more complete the first step of
    // the next, at offset -1.
    wait(10s + 50ms);
    EXPECT_NEAR(box.x, -1, 1e-6);
}

TEST_F(StepEffects, AShakeSwingsAboutItsPivotBesideABounceAndPutsTheNodeBack) {
    ui_effects::shake(box, {.time_min = 200,
                            .loops = 2,
                            .half_shake = true,
                            .angle_decrease_factor = 0.5,
                            .yReference_offset = 10,
                            .callback = note('!')});
    ui_effects::press(box).call(note('p'));
    // Moving the pivot must not make the box jump at the start.
    EXPECT_EQ(box.to_content(), Point{});
    // Two loops of 200 ms end at 400 ms, so this looks halfway through the second.
    wait(300ms);
    EXPECT_NEAR(box.rotation, 5, 1e-6);
    wait(100ms);
    // Both marks arrive, so the press and the shake ran side by side without replacing each other.
    EXPECT_EQ(calls, "p!");
    EXPECT_EQ(box.rotation, 0);
    EXPECT_EQ(box.anchor_y, 0.5);
    EXPECT_EQ(box.position(), Point{});
}

}  // namespace
}  // namespace zarvelo
