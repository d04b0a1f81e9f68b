/*
 * Watches the patient's face, mouth, eyes and saliva change with touches and time. The fixture
 * seats one patient, and the tests then touch the screen or call the character directly, let
 * simulated time run and read the nodes by name. Two helpers turn the pictures into answers about
 * the mouth and the eyes. What must survive from room to room lives in the patient's record, from
 * which `seat` builds a new character.
 */
#include "game/character/chair.hpp"
#include "game/eyes_target.hpp"

namespace zarvelo {
namespace {

using namespace testing;

struct InTheChair : Test, Chair {
    InTheChair() {
        admit(Disease::dentist);
        seat();
    }

    // Also checks that both pictures agree with the record. The alphas are compared exactly, so it
    // must not be called while the mouth is fading from one to the other.
    bool mouth_is_open() {
        EXPECT_EQ(patient->opened.alpha, patient->record.closed ? 0 : 1);
        EXPECT_EQ(patient->closed.alpha, patient->record.closed ? 1 : 0);
        return !patient->record.closed;
    }
    // Counts the eyes that are fully shut, 0 to 2; one halfway through a blink does not count.
    int shut_eyes() {
        return (item("left_closed")->alpha == 1) + (item("right_closed")->alpha == 1);
    }
};

// The device fails the test on any picture that is missing.
TEST_F(InTheChair, EveryLookAndEveryToothLayerHasItsPictures) {
    for (const Gender gender : {Gender::boy, Gender::girl}) {
        for (int n = 1; n <= 6; ++n) {
            Patient& record = admit(Disease::oral_hygiene);
            record.gender = gender;
            record.top = record.hair = n;
            // Over the six rounds this takes the values 1 to 3, and the pupil below takes 1 to 4.
            record.glasses = n % 3 + 1;
            record.pupil = n % 4 + 1;
            record.scrap[1] = n;
            for (const Slot slot : all_slots) {
                for (const ToothLayer layer : layer_draw_order) record.tooth[slot].set(layer);
            }
            seat();
            EXPECT_TRUE(in_front("hair", "glasses") && in_front("glasses_closed", "hair_closed"));
        }
    }
    EXPECT_EQ(item("tooth_5_5")->scale_x, -1);
    EXPECT_THAT(std::abs(patient->create_lump().x), AllOf(Ge(40), Le(68)));
}

TEST(ChairOnTallScreens, ThePatientMovesDownWithTheTable) {
    for (const auto& [height, y] : {std::pair{1136, 240}, {1160, 220}, {1408, 282}}) {
        // The qualifier is needed: inside a test body, plain `Setup` would find the member that
        // googletest declares in `Test` to catch a misspelt `SetUp`.
        Chair chair(zarvelo::Setup{.panel = {.height = height}});
        chair.seat({ToothLayer::tooth});
        EXPECT_EQ(chair.patient->y, y);
    }
}

TEST_F(InTheChair, ATouchOpensTheMouthUntilSixSecondsAfterItEnds) {
    EXPECT_FALSE(mouth_is_open());
    tap({10, 10});
    wait(5900ms);
    EXPECT_TRUE(mouth_is_open());
    EXPECT_THAT(emitter("breath_emmiter").particles(), Not(IsEmpty()));
    // This makes 6.1 s since the finger was lifted, just past the limit.
    wait(200ms);
    EXPECT_FALSE(mouth_is_open());
    EXPECT_THAT(emitter("breath_emmiter").particles(), IsEmpty());

    patient->remove_bad_breath(Cured::yes);
    patient->ejector = true;
    tap({10, 10});
    // Longer than the six seconds, so it is the ejector that holds the mouth open. The breath has
    // been cured and stays off even so.
    wait(7s);
    EXPECT_TRUE(mouth_is_open());
    EXPECT_FALSE(emitter("breath_emmiter").active());
}

TEST_F(InTheChair, TheEyesFollowTheFingerAndComeBack) {
    const Node& pupil = *item("left_pupil");
    down({300, 450});
    wait(100ms);
    // The pupil goes 1/32 of the way to the finger: from -49 towards 140 that is 189 / 32, about
    // 5.9, giving x near -43.1.
    EXPECT_NEAR(pupil.x, -49 + (140 + 49) / 32.0, 1e-9);
    EXPECT_GT(pupil.y, -27);
    move({10, 10});
    wait(200ms);
    EXPECT_TRUE(pupil.x < -51 && pupil.y < -37);
    up({10, 10});
    wait(250ms);
    EXPECT_EQ(pupil.position(), (Point{-49, -30}));
}

TEST_F(InTheChair, AStarIsWatchedWithTheMouthShutForAsLongAsItExists) {
    const Node& pupil = *item("right_pupil_closed");
    Group& star = ui.add<Group>();
    platform.events.dispatch(SetEyesTarget{star});
    wait(100ms);
    EXPECT_FALSE(mouth_is_open());
    EXPECT_TRUE(pupil.x < 45 && pupil.y < 4);
    // No event announces the removal; the eyes must notice by themselves that their target is
    // gone.
    star.remove();
    wait(250ms);
    EXPECT_EQ(pupil.position(), (Point{48, 7}));
}

TEST_F(InTheChair, BlinksUntilAsleepAndSleepsOnInTheNextRoom) {
    wait(3100ms);
    EXPECT_EQ(shut_eyes(), 2);
    wait(300ms);
    EXPECT_EQ(shut_eyes(), 0);

    patient->sleep();
    // The new character must find the sleep in the record, since the old one is destroyed here.
    seat();
    tap({10, 10});
    patient->pulling_tooth_animate(true);
    // Eight seconds outlast both the time between blinks and the six seconds after a touch. A
    // false answer means that the eyes never opened and the mouth never shut.
    EXPECT_FALSE(wait_until([&] { return shut_eyes() != 2 || !mouth_is_open(); }, 8s));
    EXPECT_EQ(item("left_brow")->rotation, 0);
}

TEST_F(InTheChair, WincesWhileAToothIsPulled) {
    const Node& brow = *item("right_brow");
    const Point rest = brow.position();
    patient->pulling_tooth_animate(true);
    // A blink is over by 3.4 s, so eyes shut at this moment are shut by the wince.
    wait(4s);
    EXPECT_TRUE(shut_eyes() == 2 && brow.rotation == -5 && brow.transition.running());
    patient->pulling_tooth_animate(false);
    wait(350ms);
    EXPECT_TRUE(shut_eyes() == 0 && brow.rotation == 0 && brow.position() == rest);
}

TEST_F(InTheChair, SalivaRisesDripsAndRisesAgainFromWhereDrainingStopped) {
    const auto& drops = dynamic_cast<Group&>(*item("drops"));
    patient->start_saliva();
    wait(24900ms);
    // Saliva rises by one about every 250 ms, so 24.9 s give 99 whole steps.
    EXPECT_EQ(patient->saliva, 99);
    wait(2s);
    // The level is full by now, but nothing drips while the mouth is shut.
    EXPECT_THAT(drops.children(), IsEmpty());
    patient->open_mouth();
    wait(2s);
    EXPECT_THAT(drops.children(), SizeIs(2));

    patient->drain_saliva();
    wait(1010ms);
    patient->stop_drain_saliva();
    EXPECT_NEAR(patient->saliva, 50, 2);
    // The missing 50 need about 12.5 s; the rest of the wait shows that the level stops at 100.
    wait(20s);
    EXPECT_EQ(patient->saliva, 100);
}

TEST_F(InTheChair, SpitsWinksAndLeavesNothingBehind) {
    patient->fill_mouthwash();
    patient->spit();
    wait(1500ms);
    EXPECT_TRUE(mouth_is_open());
    EXPECT_GT(item("spit")->alpha, 0.9);
    wait(800ms);
    EXPECT_FALSE(mouth_is_open());
    // One eye shut and one open is the wink that follows the spitting.
    EXPECT_EQ(shut_eyes(), 1);
    EXPECT_THAT(sounds, SizeIs(4));

    patient->destroy();
    // The counts cannot be negative, so a sum of zero means that each of them is zero.
    EXPECT_EQ(game.descendants() + ui.descendants() + particles.descendants(), 0);
    EXPECT_EQ(platform.timers.running() + platform.tweens.running(), 0);
}

}  // namespace
}  // namespace zarvelo
