/*
 * Treats teeth, tongue, braces and scraps stroke by stroke and checks both the record and the
 * pictures after it. Most treatments answer true while a stroke still has an effect, and `strokes`
 * repeats them until they answer false, which gives exact counts. Layers are set in the record
 * before `seat`, because the character's pictures are built from it there. Pictures are looked up
 * by names made of slot and layer numbers, and a finished tooth is recognised by its sparkle and
 * sound. The flossing tests add a string that the character must know before a gap can be worked
 * on.
 */
#include "game/character/chair.hpp"

namespace zarvelo {
namespace {

using namespace testing;
using enum ToothLayer;

struct Treatments : Test, Chair {
    // The emitter is looked up by name and dereferenced, so it must be in the scene when this is
    // called.
    bool sparkles() { return emitter("finished_emmiter").active(); }
};

TEST_F(Treatments, TakeExactlyTheStrokesThatTheRoomsCountOn) {
    admit(Disease::oral_hygiene)
        .tooth.elements.fill({tooth, tooth_orange, sad, tooth_tartar, yellow, tooth_yellow});
    seat();
    for (const Slot slot : all_slots) {
        // The count leaves out the last call, which answers false. A treatment that never ended
        // would show as 1000, where `strokes` gives up.
        EXPECT_EQ(strokes([&] { return patient->brush_tooth(slot); }), 45);
        EXPECT_EQ(strokes([&] { return patient->clean_tooth(slot); }), 20);
        EXPECT_EQ(strokes([&] { return patient->remove_tartar(slot); }), 71);
        EXPECT_EQ(strokes([&] { return patient->whiten_tooth(slot); }), 61);
        EXPECT_EQ(patient->record.tooth[slot], Tooth{tooth});
        // Glue comes after the check above, when the record holds nothing but the tooth itself.
        EXPECT_EQ(strokes([&] { return patient->add_glue(slot); }), 11);
    }
    const Point tongue = patient->tongue.to_content();
    // A point 35 to the side misses the tongue and must not use up one of the strokes counted
    // next.
    EXPECT_FALSE(patient->scrap_tongue(tongue + Point{35, 0}));
    EXPECT_EQ(strokes([&] { return patient->scrap_tongue(tongue); }), 141);
    EXPECT_FALSE(patient->record.tongue);

    wait(300ms);
    EXPECT_EQ(patient->tongue2->alpha, 0);
    for (const char* gone : {"tooth_3_2", "tooth_3_3", "tooth_3_4", "tooth_3_7", "tooth_3_8"}) {
        EXPECT_FALSE(item(gone)) << gone;
    }
}

TEST_F(Treatments, AToothSparklesOnceWhenItsLastAilmentGoes) {
    seat({tooth, tooth_tartar, hole, yellow});
    strokes([&] { return patient->remove_tartar(12); });
    patient->remove_hole(12);
    frame();
    EXPECT_EQ(item("tooth_12_5")->alpha, 0);
    EXPECT_FALSE(sparkles());

    // `remove_hole` has hidden the picture; here the test itself clears the hole from the record,
    // which leaves yellow as the last ailment.
    patient->record.tooth[12].clear(hole);
    strokes([&] { return patient->whiten_tooth(12); });
    EXPECT_FALSE(patient->whiten_tooth(12));
    EXPECT_TRUE(sparkles());
    EXPECT_LT(std::abs(emitter("finished_emmiter").y - 76), 1e-9);
    EXPECT_TRUE(in_front("finished_emmiter", "opened"));
    // A single entry, although whitening was tried once more after the tooth was done.
    EXPECT_THAT(sounds, ElementsAre(HasSubstr("success_07")));
}

TEST_F(Treatments, ForceTakesACoatingAtOnceButNotPlaque) {
    admit(Disease::orthodontist).show_plaque = true;
    // Set before `seat`, so that the new character has pictures for these layers.
    practice.patient->tooth[1] = {tooth, tooth_yellow, tooth_plaque};
    seat();
    // The first forced call takes the whole coating away and answers false. The plaque remains, so
    // the tooth must not sparkle yet.
    EXPECT_FALSE(patient->clean_tooth(1, true));
    EXPECT_FALSE(item("tooth_1_8"));
    EXPECT_FALSE(sparkles());
    EXPECT_TRUE(patient->clean_tooth(1, true));
    // Force has no special power over plaque: this call took off no more than a small step, to
    // 0.39.
    EXPECT_DOUBLE_EQ(item("tooth_1_9")->alpha, 0.39);
    strokes([&] { return patient->clean_tooth(1); });
    EXPECT_EQ(patient->record.tooth[1], Tooth{tooth});
    EXPECT_TRUE(sparkles());
}

TEST_F(Treatments, HiddenPlaqueIsBroughtOutAndRinsedAway) {
    seat({tooth, tooth_plaque});
    // Added after seating, without a new character. The differing counts and alphas below show
    // that the strokes go by the record.
    patient->record.tooth[2].set(full_plaque);
    EXPECT_EQ(strokes([&] { return patient->plaque_tooth(1); }), 9);
    EXPECT_EQ(strokes([&] { return patient->plaque_tooth(2); }), 10);
    wait(300ms);
    EXPECT_EQ(item("tooth_1_9")->alpha, 0.4);
    EXPECT_EQ(item("tooth_2_9")->alpha, 1);
    patient->drain_mouthwash(true);
    wait(1100ms);
    EXPECT_EQ(item("tooth_2_9")->alpha, 0);
}

TEST_F(Treatments, HitTestsFindEveryToothAndNothingElse) {
    seat({tooth, tooth_orange, sad});
    for (const Slot slot : all_slots) {
        const Point centre = item(fmt::format("tooth_{}_1", slot))->to_content();
        // The gum lies above the teeth in slots 1 to 8 and below them in the others, so the sign
        // changes with the jaw.
        const Point gumwards{0, slot <= 8 ? -8.0 : 8.0};
        EXPECT_EQ(patient->get_tooth(centre + gumwards), slot);
        EXPECT_EQ(patient->get_center_tooth(centre), slot);
        EXPECT_FALSE(patient->get_center_tooth(centre + gumwards));
        EXPECT_EQ(patient->get_bottom_tooth(centre + gumwards), slot);
        EXPECT_FALSE(patient->get_bottom_tooth(centre - gumwards));
    }
    EXPECT_THAT(patient->get_teeth(patient->tooth_position(4)), ElementsAre(3, 4, 8));
    EXPECT_THAT(patient->get_teeth(patient->mouth_point()), IsEmpty());

    const auto none = patient->get_tooth(patient->mouth_point());
    // An empty slot must be refused by each of these. One that answered true would end the chain
    // and fail the check.
    EXPECT_FALSE(none || patient->brush_tooth(none) || patient->add_glue(none) ||
                 patient->add_bracket(none) || patient->remove_tooth(none));
}

TEST_F(Treatments, ANewToothGrowsWhereABlackOneWasPulled) {
    seat({tooth, black});
    const Node& base = *item("tooth_13_1");
    patient->hide_black_tooth(13);
    EXPECT_FALSE(base.visible);
    const auto pulled = patient->remove_tooth(13);
    ASSERT_TRUE(pulled);
    EXPECT_TRUE(pulled->id == 8 && pulled->flip);
    // The tooth can be pulled once; a second try finds none to hand out.
    EXPECT_FALSE(patient->remove_tooth(13));
    // The base now waits 22 below its resting place of -7, from where it grows back.
    EXPECT_EQ(base.y, -7 + 22);

    patient->grow_tooth(13);
    wait(450ms);
    // Growth is still invisible after 450 ms and complete after 1050 ms.
    EXPECT_EQ(base.alpha, 0);
    wait(600ms);
    EXPECT_TRUE(base.visible && base.alpha == 1 && base.y == -7 && base.scale_y == 1);
    EXPECT_THAT(sounds, ElementsAre(HasSubstr("new_tooth"), HasSubstr("success_07")));
}

TEST_F(Treatments, BracesGoOnInOrderAndStayOnInTheNextRoom) {
    seat({tooth_angle2});
    EXPECT_FALSE(patient->add_bracket(6) || patient->add_rubber(6, 1));
    strokes([&] { return patient->add_glue(6); });
    wait(200ms);
    // The glue has its strokes but has not set: a bracket is refused after 200 ms and accepted
    // after 300 ms.
    EXPECT_FALSE(patient->add_bracket(6));
    wait(100ms);
    EXPECT_EQ(strokes([&] { return patient->add_bracket(6); }), 1);
    EXPECT_EQ(patient->top_brackets, 1);
    patient->add_wire(Jaw::top, Sparkle::yes);
    // A fresh wire lies in front of the head. After the next `seat` it is found behind the head
    // but still before the top teeth.
    EXPECT_TRUE(in_front("wire_top", "head"));

    seat();
    EXPECT_FALSE(item("glue_6") || item("wire_bottom") || item("tooth_6_1"));
    EXPECT_TRUE(in_front("wire_top", "top_tooth") && in_front("head", "wire_top"));
    EXPECT_TRUE(patient->add_rubber(6, 3));
    // The answer is false because a rubber is already on, yet its picture changes to the new
    // colour number.
    EXPECT_FALSE(patient->add_rubber(6, 10));
    EXPECT_THAT(dynamic_cast<Image&>(*item("rubber_6")).file()->name, EndsWith("rubber10.png"));
    EXPECT_TRUE(in_front("tooth_6_13", "rubber_6"));
}

struct Flossing : Test, Chair {
    Flossing() {
        admit(Disease::oral_hygiene).scrap.elements.fill(4);
        seat();
        // Must follow `seat`, which replaces the character and with it any string it was given.
        patient->floss = floss;
    }

    /// Lays the middle of the string across a point of a gap's jaw.
    void lay_string(Gap gap, Point place) {
        // Turned first, because the point read from the string below depends on its rotation.
        floss.rotation = 90;
        const Point goal = patient->jaw(jaw_of_gap(gap)).to_content(place);
        // Moves the string by the distance between where its middle is and where it should be, so
        // it may start from anywhere.
        floss.set_position(floss.position() + goal - floss.to_content({20, -30.5}));
    }

    Group& floss = game.add<Group>();
};

TEST_F(Flossing, EveryScrapComesOutAfterThreeToSixCrossings) {
    EXPECT_FALSE(patient->floss_in_tooth() || patient->remove_scrap(1));
    for (const Gap gap : all_gaps) {
        // Held weakly, so that it turns empty when the scrap's node goes.
        const Weak<Node> scrap = *item(fmt::format("scrap_{}", gap));
        const int resisted = strokes([&] {
            lay_string(gap, scrap->position());
            // Inverted, so that the failed crossings are counted. With 2 to 5 of those, the scrap
            // comes out at the 3rd to 6th.
            return !patient->remove_scrap(gap);
        });
        EXPECT_THAT(resisted, AllOf(Ge(2), Le(5))) << gap;
        EXPECT_FALSE(scrap || patient->record.scrap[gap]);
        // Gaps count from 1, so after gap 1 there is one scrap less than there are gaps, and none
        // after the last.
        EXPECT_EQ(patient->scraps, gap_count - gap);
    }
    EXPECT_TRUE(emitter("food2_emmiter").active());
}

TEST_F(Flossing, FlossPushedTooDeepIsHeldInItsGap) {
    for (const Gap gap : all_gaps) {
        const Point place{floss_gaps[gap].x, floss_gaps[gap].y};
        const Point gumwards{0, towards_gum(jaw_of_gap(gap))};
        lay_string(gap, place - gumwards * 4);
        EXPECT_EQ(patient->floss_in_tooth(gap), gap);

        // Thirty units towards the gum is too deep: the string no longer counts as in the gap and
        // has to be brought back.
        lay_string(gap, place + gumwards * 30);
        EXPECT_FALSE(patient->floss_in_tooth(gap));
        EXPECT_TRUE(patient->move_floss_to_closest_point(gap));
        EXPECT_NEAR(patient->jaw(jaw_of_gap(gap)).to_local(floss.to_content({20, -24})).y,
                    place.y + 2 * gumwards.y, 2.1);

        lay_string(gap, place - gumwards * 30);
        // Too far on the other side there is nothing to hold, and the string is left to the
        // finger.
        EXPECT_FALSE(patient->move_floss_to_closest_point(gap));
    }
}

TEST_F(Flossing, TheStringPassesBetweenTheTwoTeethOfItsGap) {
    floss.name = "floss";
    // `in_front` compares places among the children of one parent, so the string needs a name and
    // must sit among the top teeth.
    patient->top_tooth.insert(floss);
    patient->arrange_teeth(FlossSide::upper_left);
    // Gap 2 lies between teeth 2 and 3: the string must cover the first and pass behind the
    // second.
    patient->put_teeth_over(2);
    EXPECT_TRUE(in_front("floss", "tooth_2_8"));
    EXPECT_TRUE(in_front("tooth_3_1", "floss"));
    EXPECT_TRUE(in_front("scrap_2", "tooth_3_8"));
}

}  // namespace
}  // namespace zarvelo
