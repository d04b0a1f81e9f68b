/*
 * Puts circles and walls into the physics world, lets time pass and checks where their nodes end
 * up and which contacts are reported. `add()` makes a `Rect` in `field` and gives it a body; the
 * resulting `Thing` holds the node by reference and the body as a handle. From then on either may
 * be moved and the other has to follow. The constructor starts a world with default settings, and
 * tests that need gravity start it again before they add anything.
 */
#include <cmath>

#include "platform/display/figures.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

using Phase = Collision::Phase;
using testing::ElementsAre;

// Without gravity and with full bounce it rests or drifts until something touches it.
constexpr BodyDefinition ball{.radius = 20, .bounce = 1, .gravity_scale = 0};

double length(Point way) {
    return std::hypot(way.x, way.y);
}

struct Bodies : testing::Test, TestDevice {
    struct Thing {
        Node& node;
        Body body;
    };

    Bodies() { physics.start({}); }

    Thing add(Point place, const BodyDefinition& definition, Size size = {}) {
        Rect& node = field->add<Rect>(size);
        // Set before the body is made, so that the body starts at this place.
        node.set_position(place);
        return {node, physics.add_body(node, definition)};
    }
    Thing add_wall(Point place, Size size) {
        return add(place, {.kind = BodyDefinition::Kind::fixed, .bounce = 0.1}, size);
    }
    /// Walls around (0, 0) to (320, 480).
    std::vector<Thing> add_box() {
        // The walls are 50 thick, so a centre at -25 puts the inner face at 0. They reach 50
        // beyond the field, from -50 to 530 in height, and so overlap at the corners.
        return {add_wall({-25, 240}, {50, 580}), add_wall({345, 240}, {50, 580}),
                add_wall({160, -25}, {420, 50}), add_wall({160, 505}, {420, 50})};
    }

    Physics& physics = platform.physics;
    // A pointer, because one test lets it point into a new scene for each round.
    Group* field = &content().add<Group>();
};

TEST_F(Bodies, NodeAndBodyFollowEachOther) {
    physics.start({.gravity = {0, 7}});
    auto [node, body] = add({100, 0}, {.radius = 20});
    auto floor = add_wall({100, 400}, {400, 20});
    wait(1s);
    // One unit of gravity adds 60 points a second each second, so 7 gives 420 after one second.
    EXPECT_NEAR(body.velocity().y, 7 * 60, 0.1);
    wait(3s);
    // The floor's top is at 390, and the ball's centre rests its radius of 20 above that.
    EXPECT_NEAR(node.y, 370, 1);

    // By now the ball sleeps.
    animate(node).to({.x = 200, .y = 100}, 100ms);
    // The top of the floor is now at 290, so the ball must wake, fall from 100 and rest at 270.
    floor.node.y = 300;
    wait(3s);
    EXPECT_NEAR(node.x, 200, 0.1);
    EXPECT_NEAR(node.y, 270, 1);

    body.remove();
    floor.node.remove();
    // Removing a node takes its body along, so neither way of removing leaves one behind.
    EXPECT_EQ(physics.bodies(), 0);
    // The handle outlives its body; calls through it must then do nothing, and the node stays
    // where it is.
    body.set_velocity({100, 100});
    wait(1s);
    EXPECT_NEAR(node.y, 270, 1);
}

TEST_F(Bodies, AWeightlessSensorFollowsItsTouchJointThroughWalls) {
    physics.start({.gravity = {0, 7}});
    // Stands between the start at x = 100 and the target at x = 250, so a body that is not a
    // sensor would be stopped.
    add_wall({150, 100}, {10, 400});
    auto [node, body] = add({100, 100}, {.radius = 25, .density = 0, .sensor = true});
    body.hold(node.position());
    body.set_target({250, 200});
    wait(250ms);
    EXPECT_LT(length(node.position() - Point{250, 200}), 3);

    // A node has one body at most. The new one replaces the old, and the touch joint goes with it;
    // the wall and the ball make two.
    physics.add_body(node, ball);
    EXPECT_FALSE(body.held());
    EXPECT_EQ(physics.bodies(), 2);
}

TEST_F(Bodies, AQuickFlickCrossesTheScreen) {
    auto [node, body] = add({160, 480}, {.radius = 20.7, .bullet = true, .linear_damping = 2});
    body.hold(node.position(), 300);
    // The target moves 20 points a frame, or 1200 a second, ahead of the body. The loop ends when
    // the body itself has come up to 420, so that it is let go in full motion.
    for (double finger = node.y; node.y > 420; frame()) body.set_target({160, finger -= 20});
    body.let_go();
    wait(4s);
    EXPECT_LT(node.y, 0);
    EXPECT_LT(length(body.velocity()), 2);
}

TEST_F(Bodies, NothingFastPassesThroughSomethingThin) {
    // Each step, the shot travels farther than the wall or the ball in its way is thick.
    for (const bool wall : {true, false}) {
        SCOPED_TRACE(wall);
        Thing obstacle = wall ? add_wall({160, 200}, {300, 4}) : add({160, 200}, ball);
        obstacle.body.set_velocity({0, 0});
        Thing shot = add({160, 400}, {.radius = 5, .bullet = true, .gravity_scale = 0});
        // 6000 points a second are 100 a frame. Unhindered, the shot would go from 400 to -200
        // within the wait, so anything above 150 means that it was stopped.
        shot.body.set_velocity({0, -6000});
        wait(100ms);
        EXPECT_GT(shot.node.y, 150);
        obstacle.node.remove();
        shot.node.remove();
    }
}

TEST_F(Bodies, APileOfHeavyBallsLiesStill) {
    // Without sleep the pile has to come to rest by itself; otherwise bodies put to sleep would
    // pass the test.
    physics.start({.gravity = {0, 7}, .sleeping = false});
    add_box();
    std::vector<Thing> pile;
    for (const double radius : {25, 70, 30, 90, 26, 55, 60}) {
        const BodyDefinition bubble{.radius = radius,
                                    .density = 100,
                                    .bounce = 0.2,
                                    .friction = 50,
                                    .bullet = true,
                                    .linear_damping = 2,
                                    .angular_damping = 1.5};
        // The range keeps the ball clear of both side walls: a radius of 90 allows 90 to 230.
        pile.push_back(add({platform.random.real(radius, 320 - radius), radius}, bubble));
        wait(2s);
    }
    wait(5s);
    for (const Thing& thing : pile) {
        const Point before = thing.node.position();
        wait(100ms);
        EXPECT_LT(length(thing.node.position() - before), 0.05);
    }
}

TEST_F(Bodies, AFloaterNeverSticksToAWallThatItIsPushedInto) {
    add_wall({-25, 0}, {50, 5000});
    // The wall's face is at 0 and the bee starts 5.4 points away from it. Speeds from 5 to 128
    // cover slow touches, where a bounce is most easily lost, as well as hard ones.
    for (double speed = 5; speed < 130; speed += 3) {
        Thing bee =
            add({23, 0}, {.radius = 17.6, .bounce = 1, .gravity_scale = 0, .fixed_rotation = true});
        int contacts = 0;
        bee.body.on_collision([&](Phase phase, Node&) {
            // Leaving the wall sends the bee outwards, while touching it pushes the bee further
            // in. A bee that stuck would never get here and so not reach 30; one that trembled
            // would count more than one contact.
            if (phase == Phase::ended) return bee.body.set_velocity({80, 0});
            ++contacts;
            bee.body.apply_impulse({-0.5, 0});
        });
        bee.body.set_velocity({-speed, 50});
        EXPECT_TRUE(wait_until([&] { return bee.node.x > 30; }, 2s)) << speed;
        EXPECT_EQ(contacts, 1) << speed;
        // The handler refers to variables of this round, so the bee must not live on into the
        // next.
        bee.node.remove();
    }
}

TEST_F(Bodies, ARayFindsTheClosestBody) {
    add({0, 0}, ball);
    Thing far = add_wall({300, 0}, {20, 100});
    Thing near = add({100, 0}, ball);
    // The ray starts within the first ball, which is not reported. The wall was added before the
    // near ball, so distance decides and not the order of adding.
    EXPECT_EQ(&physics.ray_cast({0, 0}, {500, 0}).value().node, &near.node);
    // The near ball begins at 80, beyond the end of this ray. The next ray has no length and finds
    // nothing either.
    EXPECT_FALSE(physics.ray_cast({0, 0}, {70, 0}));
    EXPECT_FALSE(physics.ray_cast({80, 0}, {80, 0}));

    near.node.remove();
    // No frame runs before the next ray, which must already see the wall at its new place: its
    // left face is at 200 - 10 = 190.
    far.node.x = 200;
    EXPECT_NEAR(physics.ray_cast({0, 0}, {500, 0}).value().position.x, 190, 0.01);
}

TEST_F(Bodies, ContactsReachTheBodyAndThenTheBus) {
    std::vector<std::string> heard;
    const auto word = [](Phase phase) { return phase == Phase::began ? "began" : "ended"; };
    Thing line = add_wall({100, 0}, {5, 100});
    Thing mover = add({0, 0}, ball);
    mover.body.on_collision([&](Phase phase, Node& other) {
        EXPECT_EQ(&other, &line.node);
        heard.push_back(std::string{"own "} + word(phase));
    });
    platform.events.listen<Collision>(*this, [&](auto& hit) { heard.push_back(word(hit.phase)); });

    // As a sensor the wall reports the mover but lets it through, so that the contact also ends.
    line.body.set_sensor(true);
    mover.body.set_velocity({200, 0});
    wait(1s);
    // The bus hears of each phase once, not once for each of the two bodies.
    EXPECT_THAT(heard, ElementsAre("own began", "began", "own ended", "ended"));

    line.body.set_sensor(false);
    // Solid again, the wall has to hold the mover back; unhindered it would fly 500 points to the
    // left.
    mover.body.set_velocity({-5000, 0});
    wait(100ms);
    EXPECT_GT(mover.node.x, 100);
}

TEST_F(Bodies, ACollisionHandlerMayDestroyAnything) {
    struct Room : Group, Scene {
        explicit Room(Group& parent) : Group(parent) {}
    };
    platform.scenes.define<Room>("room");
    // `stop` comes last because nothing starts the physics again afterwards.
    const std::function<void(Node&)> deeds[] = {
        [](Node& own) { own.remove(); },
        [](Node& own) { own.parent()->remove(); },
        [this](Node&) { platform.scenes.go_to("room"); },
        [this](Node&) { physics.stop(); },
    };
    int told = 0;
    platform.events.listen<Collision>(*this, [&](const Collision&) { ++told; });

    for (const auto& deed : deeds) {
        platform.scenes.go_to("room");
        // The group of the last round went with its scene or was removed, so `field` has to be set
        // anew.
        field = &platform.scenes.view()->add<Group>();
        add({-30, 0}, ball);
        add({30, 0}, ball);
        // The centres are 30 apart and the radii add up to 40, so the middle ball touches both
        // neighbours from the start and two contacts are due at once.
        Thing middle = add({0, 0}, ball);
        middle.body.hold({0, 0});
        told = 0;
        middle.body.on_collision([&](Phase, Node&) {
            ++told;
            deed(middle.node);
            // The world must still answer a query from within the handler, even after it was
            // stopped.
            physics.ray_cast({0, -100}, {0, 100});
        });
        wait(100ms);
        // Just the first call of the handler counts. Once the body is gone, neither its second
        // contact nor the bus may be told.
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(middle.body);
    }
}

TEST_F(Bodies, ANumberThatIsNotFiniteIsAnErrorAndNoCrash) {
    EXPECT_THROW(add({}, ball).body.apply_impulse({std::nan(""), 0}), std::invalid_argument);
    // The number was refused before it reached the world, so a step afterwards still works.
    frame();
}

}  // namespace
}  // namespace zarvelo
