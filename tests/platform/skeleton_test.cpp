/*
 * Follows one JSON puppet from text to picture: it is parsed into a SkeletonData, an
 * AnimationState plays it as time is advanced, and the resulting pose is either placed as bones or
 * shown by a Skeleton on a test device. The fixture builds its state from its own data, so a test
 * moves the clock in chosen steps and checks the events returned and the pose left behind. The
 * last two tests give the parser and the loader damaged or unreadable input.
 */
#include "platform/skeleton/skeleton.hpp"

#include <nlohmann/json.hpp>

#include "platform/display/figures.hpp"
#include "platform/skeleton/animation_state.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// The arm (30) and forearm (40) reach 70 at most. A key is a time followed by its values and, in
// some keys, the name of a curve.
constexpr std::string_view puppet = R"({
  "mix": 0.5,
  "bones": [
    {"name": "root"},
    {"name": "grip", "parent": "root", "x": 50},
    {"name": "arm", "parent": "root", "length": 30},
    {"name": "forearm", "parent": "arm", "x": 30, "length": 40},
    {"name": "hand", "parent": "forearm", "x": 40}
  ],
  "ik": [{"upper": "arm", "lower": "forearm", "target": "grip", "bend": 1}],
  "slots": [{"name": "hand", "bone": "hand", "attachment": "rest"}],
  "skins": {
    "default": {"hand": {
      "rest": {"name": "hand_flat", "width": 10, "height": 8},
      "hand_fist": {"width": 10, "height": 8}
    }},
    "eager": {"hand": {"rest": {"name": "hand_open", "width": 10, "height": 8}}}
  },
  "animations": {
    "walk": {
      "duration": 2,
      "bones": {"root": {"position": [[0, 0, 0], [2, 100, 0, "linear"]]}},
      "slots": {"hand": [[1, "hand_fist"], [1.5, null]]},
      "events": [{"time": 0, "name": "go"}, {"time": 2, "name": "stop", "value": 3, "text": "hi"}]
    },
    "sit": {
      "duration": 1,
      "bones": {"root": {"position": [[0, 0, 40]], "scale": [[0.5, 1, 1], [1, 3, 3]]}},
      "events": [{"time": 0.5, "name": "sigh"}]
    }
  }
})";

struct Puppet : testing::Test {
    std::vector<std::string> advance(double seconds) {
        std::vector<std::string> names;
        for (const auto& event : state.advance(Seconds{seconds})) names.push_back(event.name);
        return names;
    }
    rig::Transform root() const { return state.pose().bones[0]; }

    SkeletonData data = parse_skeleton(puppet);
    AnimationState state{data};
};

// At 0.625 s the scale is a quarter of the way from its key at 0.5 to the one at 1. A sine ease
// turns 0.25 into (1 - cos 45°) / 2 = 0.1464, which gives 1 + 2 * 0.1464 = 1.2929; a linear key
// would give 1.5.
TEST_F(Puppet, KeysAreEasedAndTheLastPoseStays) {
    state.set_animation("sit", false);
    advance(0.625);
    EXPECT_NEAR(root().scale_x, 1.2929, 1e-4);
    advance(5);
    EXPECT_EQ(root().scale_y, 3);
    EXPECT_EQ(root().y, 40);
}

TEST_F(Puppet, QueuedAnimationsFollowInTurnAndEachEventFiresOnce) {
    state.add_animation("walk", false);
    state.add_animation("sit", false);
    state.add_animation("walk", false);
    EXPECT_THAT(advance(0), ElementsAre("go"));
    EXPECT_THAT(advance(1.5), IsEmpty());
    // The clock goes from 1.5 to 4 s in one call: walk stops at 2, sit sighs at 2.5 and ends at 3,
    // where the second walk starts. One second into that walk, x is 50.
    EXPECT_THAT(advance(2.5), ElementsAre("stop", "sigh", "go"));
    EXPECT_DOUBLE_EQ(root().x, 50);

    const auto last = state.advance(9s);
    ASSERT_EQ(last.size(), 1);
    EXPECT_EQ(last[0].value, 3);
    EXPECT_EQ(last[0].text, "hi");
    EXPECT_THAT(advance(9), IsEmpty());
}

TEST_F(Puppet, ALoopFinishesItsRoundBeforeGivingWayAndSkipsALongStall) {
    state.set_animation("sit", true);
    // A million rounds pass in this one step, yet the sigh is reported once, and the loop is left
    // a quarter into its round.
    EXPECT_THAT(advance(1e6 + 0.25), ElementsAre("sigh"));
    state.add_animation("walk", false);
    EXPECT_THAT(advance(0.5), ElementsAre("sigh"));
    EXPECT_EQ(state.current(), "sit");
    advance(0.25);
    EXPECT_EQ(state.current(), "walk");
}

TEST_F(Puppet, SettingReplacesTheQueueAndMixesWithoutAJump) {
    state.set_animation("walk", false);
    state.add_animation("walk", true);
    advance(1);
    EXPECT_FALSE(state.set_animation("fly", false));
    EXPECT_FALSE(state.add_animation("fly", false));

    state.set_animation("sit", false);
    advance(0.25);
    // Half of the 0.5 s mix has passed. Walk was replaced at x = 50 and sit wants 0, so x is 25;
    // it would be 31.25 if walk kept moving during the mix.
    EXPECT_NEAR(root().x, 25, 1e-9);
    state.set_animation("sit", false);
    // An animation set in the middle of a mix starts from the blended pose, here (25, 20).
    EXPECT_NEAR(root().x, 25, 1e-9);
    EXPECT_NEAR(root().y, 20, 1e-9);
    EXPECT_THAT(advance(9), ElementsAre("sigh"));
    EXPECT_EQ(root().x, 0);
}

TEST_F(Puppet, ALimbEndsOnItsTargetWhereverThatIs) {
    struct Case {
        Point target;
        double bend;
        Point elbow;
    };
    data.scale = 2;
    for (const auto& [target, bend, elbow] : {
             // The first elbow lies (900 + 2500 - 1600) / (2 * 50) = 18 along the line to the
             // target and sqrt(900 - 324) = 24 beside it. The bend scales the sideways part, so
             // -0.5 gives -12. At 140 both parts stretch to double length; at 5 and 0 the upper
             // one keeps its 30 and the lower one shortens to end on the target.
             Case{{50, 0}, 1, {18, 24}},
             Case{{50, 0}, -0.5, {18, -12}},
             Case{{0, 50}, 1, {-24, 18}},
             Case{{140, 0}, 1, {60, 0}},  // Out of reach.
             Case{{5, 0}, 1, {-30, 0}},   // Too near.
             Case{{0, 0}, 1, {30, 0}},
         }) {
        rig::Pose pose = rig::setup_pose(data);
        pose.bones[1] = {.x = target.x, .y = target.y};
        pose.bones[2].bend = bend;
        const auto bones = rig::place_bones(data, pose);
        SCOPED_TRACE(testing::Message() << target.x << ", " << target.y << ", " << bend);
        EXPECT_NEAR(bones[3].position.x, 2 * elbow.x, 1e-9);
        EXPECT_NEAR(bones[3].position.y, 2 * elbow.y, 1e-9);
        EXPECT_NEAR(bones[4].position.x, 2 * target.x, 1e-9);
        EXPECT_NEAR(bones[4].position.y, 2 * target.y, 1e-9);
        EXPECT_EQ(bones[4].scale_x, 2);
    }
}

TEST_F(Puppet, ASlotShowsTheAnimationsKeyElseItsOwnThroughTheSkin) {
    TestDevice device;
    auto& skeleton = device.content().add<Skeleton>(data, "character/");
    const auto shown = [&]() -> std::string {
        skeleton.show(state.pose());
        const auto pictures = static_cast<Group*>(skeleton.find("hand"))->children();
        return pictures.empty() ? "" : static_cast<Image&>(*pictures[0]).file()->name;
    };
    EXPECT_EQ(shown(), "character/hand_flat.png");
    EXPECT_NEAR(skeleton.content_bounds().centre().x, 50, 1e-9);

    EXPECT_TRUE(skeleton.set_attachment("hand", "hand_fist"));
    EXPECT_FALSE(skeleton.set_attachment("hand", "claw"));
    EXPECT_FALSE(skeleton.set_attachment("foot", "rest"));
    EXPECT_EQ(shown(), "character/hand_fist.png");
    // A new skin also puts the slot back to its own attachment, rest, which this skin draws as
    // hand_open.
    skeleton.set_skin(data.skins.at("eager"));
    EXPECT_EQ(shown(), "character/hand_open.png");

    state.set_animation("walk", true);
    advance(1);
    // This skin has no hand_fist, so the key's attachment is taken from the default one.
    EXPECT_EQ(shown(), "character/hand_fist.png");
    advance(0.5);
    EXPECT_EQ(shown(), "");
    advance(0.5);
    // At 2 s the loop starts over, ahead of the key at 1 s, so the slot's own attachment returns.
    EXPECT_EQ(shown(), "character/hand_open.png");
}

TEST(SkeletonFile, EveryKindOfDamageIsRefused) {
    // Many of these values have the right type but break a relation: the root's new parent
    // descends from the root itself, the limb's target is its own hand, and a time of 3 lies
    // beyond the duration of 2.
    const std::pair<const char*, json> damages[] = {
        {"/bones/0/parent", "hand"},
        {"/bones/1/x", 1e300},
        {"/bones/1/x", "far"},
        {"/bones/2/length", 0},
        {"/ik/0/target", "hand"},
        {"/ik/0/lower", "grip"},
        {"/slots/0/bone", "tail"},
        {"/skins/eager/foot", json::parse(R"({"shoe": {"width": 1, "height": 1}})")},
        {"/skins/eager/hand/rest", 7},
        {"/animations/walk/duration", 0},
        {"/animations/walk/bones/root/position", json::array()},
        {"/animations/walk/bones/root/position/0", json::array({0, 1})},
        {"/animations/walk/bones/root/position/0/0", 3},
        {"/animations/walk/bones/root/position/1/3", "wobbly"},
        {"/animations/walk/bones/root/colour", json::parse("[[0, 1]]")},
        {"/animations/walk/events/0/time", 3},
    };
    for (const auto& [where, value] : damages) {
        json file = json::parse(puppet);
        file[json::json_pointer(where)] = value;
        EXPECT_THROW(parse_skeleton(file.dump()), std::exception) << where << " = " << value;
    }
    EXPECT_THROW(parse_skeleton(puppet.substr(0, 200)), std::exception);
}

TEST(SkeletonFile, AnUnreadableOneIsReportedAndShowsNothing) {
    TestDevice device;
    device.expects_missing_assets = true;
    for (const char* path : {"character/nobody.json", "character/head.png"}) {
        auto& skeleton = device.content().add<Skeleton>(load_skeleton(device.platform, path), "");
        AnimationState state(skeleton.data);
        EXPECT_FALSE(state.set_animation("idle_01", true));
        state.advance(1s);
        skeleton.show(state.pose());
        EXPECT_TRUE(skeleton.content_bounds().empty());
        EXPECT_TRUE(device.platform.log.missing_assets().contains(path));
    }
}

}  // namespace
}  // namespace zarvelo
