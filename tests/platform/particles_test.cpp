/*
 * Lets emitters run for a known time and counts or inspects the particles they leave. `emitter()`
 * puts one on the device's content without starting it; a test then starts it, moves time on and
 * reads `particles()`, or looks at `drawn()` for what reaches the screen. Most tests use `dot`,
 * which lives for a minute, so that the number of particles equals the number emitted so far.
 */
#include "platform/particles/emitter.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

constexpr ParticleType dot{.image = "images/particles/particle8.png", .size = {6, 6}, .life = 60s};

struct Particles : testing::Test, TestDevice {
    Emitter& emitter(Emission emission, const ParticleType& type = dot) {
        return content().add<Emitter>(type, emission);
    }
    std::vector<draw::Leaf> drawn() {
        DrawList list;
        platform.stage.draw(list);
        std::vector<draw::Leaf> leaves;
        // `std::get` throws for any command other than a leaf, so this suits stages without masks
        // or clipping.
        for (const auto& command : list.commands) leaves.push_back(std::get<draw::Leaf>(command));
        return leaves;
    }
};

TEST_F(Particles, ABurstGivesItsRateTimesItsDuration) {
    Emitter& stars = emitter({.duration = 400ms, .delay = 110ms});
    for (const int count : {1, 2, 3, 7, 50}) {
        // The particles of the last round would live on for a minute and be counted again.
        stars.clear();
        // For 7 particles this is 17.5 a second over 0.4 seconds. The products are whole, but the
        // share of a single frame is not.
        stars.emission.rate = count / 0.4;
        stars.start();
        wait(100ms);
        EXPECT_EQ(stars.particles().size(), 0);
        wait(1s);
        EXPECT_EQ(stars.particles().size(), count);
        EXPECT_FALSE(stars.active());
    }
}

TEST_F(Particles, RestartsAndRepeatsKeepTheRate) {
    Emitter& restarted = emitter({.rate = 20, .duration = 200ms});
    Emitter& repeating = emitter({.rate = 5, .duration = 1s, .repeats = true});
    repeating.start();
    for (int i = 0; i < 180; ++i) {
        // At 20 a second a frame earns a third of a particle. A restart must keep that fraction:
        // 180 frames are three seconds and give 60.
        restarted.start();
        frame();
    }
    EXPECT_EQ(restarted.particles().size(), 60);
    EXPECT_EQ(repeating.particles().size(), 15);

    repeating.stop();
    wait(1s);
    EXPECT_EQ(repeating.particles().size(), 15);
}

TEST_F(Particles, AFollowerLeavesATrailAndOutlivesItsLeader) {
    Group& layer = placed(content().add<Group>(), {.x = 100, .scale = 2});
    Group& star = placed(layer.add<Group>(), {.x = 10, .y = 10});
    Emitter& trail = emitter({.rate = 60, .duration = 1s});
    trail.follow(star, {0, 20});
    trail.start();
    frame();
    star.x = 50;
    frame();
    star.remove();
    frame();

    std::vector<Point> places;
    for (const draw::Leaf& leaf : drawn()) places.push_back(leaf.matrix * Point{});
    // The layer doubles the star's (10, 10) and adds 100, which gives (120, 20). The offset of 20
    // is added unscaled, for (120, 40). Moving the star to 50 gives x = 200, and the third
    // particle stays there though the star is gone.
    EXPECT_THAT(places, testing::ElementsAre(Point{120, 40}, Point{200, 40}, Point{200, 40}));
}

TEST_F(Particles, TheyFlyGrowAndFadeAndThenCostNothing) {
    ParticleType cloud = dot;
    cloud.speed = 100;
    cloud.scale_in_speed = 2;
    cloud.max_scale = 1.5;
    cloud.fade_out_speed = -2;
    cloud.fade_out_after = 250ms;
    const auto listeners = platform.events.listeners();
    // A copy in the same state. If the particles drew from the platform's generator, the two would
    // differ at the end.
    Random untouched = platform.random;

    Emitter& spray = emitter({.rate = 1, .duration = 100ms, .direction = 270}, cloud);
    spray.start_at({200, 100});
    wait(500ms);
    // The rate yields a tenth of a particle in 100ms, yet one is there: the first comes right at
    // the start.
    ASSERT_EQ(spray.particles().size(), 1);
    const Particle& particle = spray.particles()[0];
    // Half a second at speed 100 covers 50 points, and direction 270 points left.
    EXPECT_NEAR(particle.position.x, 150, 0.01);
    EXPECT_NEAR(particle.position.y, 100, 0.01);
    EXPECT_EQ(particle.scale, 1.5);
    // Fading starts at 250ms and takes 2 a second, so half is left at 500ms; the tolerance is
    // about one frame's worth. At 750ms nothing remains, which the check after the next wait
    // relies on.
    EXPECT_NEAR(particle.alpha, 0.5, 0.04);

    wait(300ms);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(platform.events.listeners(), listeners);
    EXPECT_EQ(platform.random.real(), untouched.real());
}

TEST_F(Particles, OnlySomeKindsEndOutsideTheScreen) {
    ParticleType fleeting = dot;
    fleeting.killed_outside_screen = true;
    Emitter& kept = emitter({.rate = 60, .duration = 1s});
    Emitter& killed = emitter({.rate = 60, .duration = 1s}, fleeting);
    // The screen starts at x = 0, so the first place lies outside it and the second inside. Each
    // start emits one particle in its frame.
    for (const Point place : {Point{-50, 0}, Point{50, 0}}) {
        kept.start_at(place);
        killed.start_at(place);
        frame();
    }
    EXPECT_EQ(kept.particles().size(), 2);
    EXPECT_EQ(killed.particles().size(), 1);
}

}  // namespace
}  // namespace zarvelo
