/*
 * Runs the on-screen debugging tools on a simulated device and judges them by the nodes, log lines
 * and files they leave behind. The fixture builds a debug core and a scaled group, and each test
 * moves the clock through wait or frame before it looks. Weak handles and counts of nodes and
 * listeners show what is still there after a tool has stopped. The last test needs real
 * directories, so it builds its own device.
 */
#include <filesystem>
#include <fstream>

#include "core/core.hpp"
#include "core/fps.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

using testing::Contains;
using testing::StartsWith;

struct DebugAid : testing::Test, TestDevice {
    Core core{platform, make_settings({.debug = true}, platform)};
    // Neither the place nor the scale is neutral, so a tool that forgets to convert between screen
    // and group coordinates gives wrong numbers below.
    Group& group = placed(content().add<Group>(), {.x = 100, .y = 100, .scale = 2});
};

TEST_F(DebugAid, TheConsoleKeepsTheNewestLinesThatFitItsBand) {
    core.console.print("too early");
    core.console.start({.height = 100});
    core.console.start({.font_size = 6, .terminal = true});
    for (int i = 0; i < 200; ++i) core.console.print(std::to_string(i));

    const Bounds lines = content().find("console")->content_bounds();
    EXPECT_NEAR(lines.bottom, platform.screen.bottom(), 1e-9);
    // The height may lie between 90 and 100, because only whole lines are kept in the band of 100.
    EXPECT_NEAR(lines.height(), 95, 5);
    EXPECT_EQ(log_lines().back(), "> (1800000000): 199");
    core.console.stop();
    EXPECT_FALSE(content().find("console"));
}

TEST_F(DebugAid, TheFrameMeterRemembersThirtyFramesAndSkipsOneOfNoLength) {
    wait(400ms);
    const Weak<PerformanceOutput> meter = core.memory_meter.frame_meter();
    const Text& text = meter->framerate;
    wait(15 * frame_period);
    // The memory bar shown anew shows the same meter.
    core.memory_meter.displayMemUsage();
    core.memory_meter.displayMemUsage();
    wait(15 * frame_period);
    ASSERT_EQ(&core.memory_meter.frame_meter(), meter.get());
    EXPECT_TRUE(meter->visible);
    // The meter's first frame spans the 400 ms wait, which is between 2 and 3 frames a second and
    // shows as 2. Thirty frames later it is still the oldest one remembered.
    EXPECT_EQ(text.text(), "FPS: 60 (min: 2)");
    frame();
    // The frame before this one pushed the slow frame out. This one carries the same time as the
    // last, so its length is zero and it must not enter the rate.
    platform.events.dispatch(Frame{platform.clock.now()});
    EXPECT_EQ(text.text(), "FPS: 60 (min: 60)");
}

TEST_F(DebugAid, TheMemoryMetersStopWithoutATraceButTheFrameMeter) {
    const auto census = [this] {
        return std::pair{platform.stage.nodes(), platform.events.listeners()};
    };
    // Fetched before the census, so that the frame meter, which stays, is counted on both sides of
    // the comparison.
    const Weak<PerformanceOutput> frame_meter = core.memory_meter.frame_meter();
    const auto before = census();
    // Two starts and one stop: a second start must not leave a second set of nodes or listeners,
    // and the frame after the stop logs nothing, hence two MEM lines.
    for (const bool stop : {false, false, true}) {
        core.memory_meter.displayMemUsage(stop);
        core.memory_meter.monitorMem(stop);
        frame();
    }
    EXPECT_EQ(census(), before);
    ASSERT_TRUE(frame_meter);
    EXPECT_FALSE(frame_meter->visible);
    EXPECT_THAT(log_lines(), Contains(StartsWith("| MEM: ")).Times(2));
}

TEST_F(DebugAid, PopUpsComeInTurnRiseAndGo) {
    core.osd.show({.group = group, .cnt = 3, .cnt_delay = 200ms});
    wait(frame_period + 300ms);
    ASSERT_EQ(group.children().size(), 2u);
    EXPECT_NEAR(group.children().front()->y, -25, 1e-6);
    wait(300ms);
    // Pop-ups are due at 0, 200 and 400 ms. By now the third has come, so two children mean that
    // the first has gone.
    EXPECT_EQ(group.children().size(), 2u);

    core.osd.show({.group = group});
    core.osd.destroy();
    wait(100ms);
    EXPECT_TRUE(group.children().empty());
}

TEST_F(DebugAid, OnlyADebugBuildDragsANodeForItsCoordinates) {
    auto& node = group.add<Rect>(Size{20, 20});
    for (const bool debug : {false, true}) {
        core.morvik_settings.debug = debug;
        utils::show_coords(core, node);
        drag({105, 105}, {145, 125});
    }
    EXPECT_THAT(log_lines(), Contains(StartsWith("coords")).Times(1));
    // The drag covers 40 by 20 on the screen, which the scale of 2 halves to 20 by 10.
    EXPECT_EQ(log_lines().back(), "coords: x = 20, y = 10");
}

TEST_F(DebugAid, ANewPolygonEndsTheRecordingOfTheOneBefore) {
    utils::create_polygon(core, {.filename = "first"});
    tap({1, 2});
    utils::create_polygon(core, {.group = &group, .filename = "second"});
    tap({102, 104});
    tap({106, 108});
    // Later taps must not reach this file. In the second, the tap at (102, 104) becomes (1, 2),
    // because the group's origin is subtracted and the rest is halved.
    EXPECT_EQ(platform.files.read("first.json"), "[1.0,2.0]");
    EXPECT_EQ(platform.files.read("second.json"), "[1.0,2.0,3.0,4.0]");
}

TEST_F(DebugAid, TheScreenshotStripNumbersItsPictures) {
    utils::screenshotButton(core);
    tap({160, platform.screen.top() + 25});
    tap({160, platform.screen.top() + 55});
    tap({160, platform.screen.top() + 25});
    EXPECT_THAT(platform.files.read("shots_android_2.jpg").value_or(""), StartsWith("\xff\xd8"));
    EXPECT_FALSE(platform.files.exists("shots_android_3.jpg"));
}

TEST(SkeletonExport, StaysAmongTheDocuments) {
    const TemporaryDirectory home;
    std::ofstream{home.path() + "/doll.json"}
        << R"({"mix": 1, "animations": {"../escaped": {}, "wave": {"duration": 2}}})";
    // The documents lie inside home, so a name with "../" would land in home, where the check
    // below can see it.
    TestDevice device{{.resources = home.path(), .documents = home.path() + "/documents"}};
    device.expects_missing_assets = true;
    Core core{device.platform};

    // One refused name makes the result false, yet the other animation and the bare skeleton are
    // still written.
    EXPECT_FALSE(utils::export_skeleton_animations(core, "doll.json", "", "bare.json"));
    EXPECT_FALSE(std::filesystem::exists(home.path() + "/escaped.json"));
    EXPECT_EQ(device.platform.files.read("wave.json"), R"({"duration":2})");
    EXPECT_EQ(device.platform.files.read("bare.json"), R"({"animations":{},"mix":1})");
}

}  // namespace
}  // namespace zarvelo
