/*
 * Draws patients with fixed seeds and checks the rules that bind them to the patients before.
 * Appointments is the memory between draws: new_patient reads the last cases, genders and looks
 * from it and writes the new patient back, so the tests either prepare a history or carry one book
 * through many draws. An optional last argument forces the case, which lets the dental findings of
 * a single case be examined.
 */
#include "game/new_patient.hpp"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "platform/random.hpp"

namespace zarvelo {
namespace {

using namespace testing;
using enum Disease;

constexpr int many = 20'000;

int teeth_with(const Patient& patient, ToothLayer layer) {
    return static_cast<int>(
        std::ranges::count_if(patient.tooth, [&](const Tooth& tooth) { return tooth.has(layer); }));
}

// Every draw starts from a fresh book with the same history, so the set gathers the cases that can
// follow it. The set is sorted, and the expected cases therefore have to be listed in the order of
// the enum.
std::set<Disease> cases_after(const std::vector<Disease>& history, bool can_pay) {
    Random random(1);
    std::set<Disease> seen;
    for (int i = 0; i < 300; ++i) {
        Appointments book{.last_diseases = history};
        // The current case has to agree with the end of the history, as it would after real draws.
        if (!history.empty()) book.disease = history.back();
        new_patient(book, random, can_pay);
        seen.insert(*book.disease);
    }
    return seen;
}

TEST(NewPatient, TheCaseDependsOnTheHistoryAndTheStars) {
    EXPECT_THAT(cases_after({}, true), ElementsAre(orthodontist, oral_hygiene, dentist));
    // Without enough stars there are no minigames, and just the last case is barred: orthodontist,
    // two visits back, may return.
    EXPECT_THAT(cases_after({orthodontist, dentist}, false),
                ElementsAre(orthodontist, oral_hygiene));
    EXPECT_THAT(cases_after({dentist, minigame_1}, false),
                ElementsAre(orthodontist, oral_hygiene, dentist));
    EXPECT_THAT(cases_after({orthodontist, oral_hygiene, minigame_2}, true),
                ElementsAre(dentist, minigame_1, minigame_3));
    // Being absent from the history is not enough. Oral hygiene is not among the last three cases
    // here, yet it is not drawn.
    EXPECT_THAT(cases_after({orthodontist, dentist, minigame_2}, true),
                ElementsAre(minigame_1, minigame_3));
    // After two minigames among the last three cases the third one is not drawn either.
    EXPECT_THAT(cases_after({minigame_1, dentist, minigame_2}, true),
                ElementsAre(orthodontist, oral_hygiene));
}

TEST(NewPatient, NobodyIsLikeThePatientBefore) {
    Random random(2);
    Appointments book;
    new_patient(book, random, true);
    for (int i = 0; i < many; ++i) {
        // A copy, since new_patient overwrites the book and the patient in it.
        const Appointments before = book;
        const Patient& previous = *before.patient;
        const bool can_pay = random.between(0, 3) > 0;
        const Patient& patient = new_patient(book, random, can_pay);

        ASSERT_NE(book.disease, before.disease);
        ASSERT_TRUE(can_pay ? std::ranges::count(before.last_diseases, *book.disease) == 0
                            : !is_minigame(*book.disease));
        // One patient comes before the loop, so round 0 ends with 2 cases and every later round
        // with 3.
        ASSERT_EQ(std::ssize(book.last_diseases), std::min(i + 2, 3));
        ASSERT_THAT(book.last_genders, ElementsAre(previous.gender, patient.gender));
        // Two of one gender in a row must be followed by the other.
        ASSERT_LT(std::ranges::count(before.last_genders, patient.gender), 2);
        // After a patient of the same gender, both the top and the hair have to change.
        ASSERT_TRUE(patient.gender != previous.gender ||
                    (patient.top != previous.top && patient.hair != previous.hair));
        // Two patients in a row may both go without glasses, but not wear the same pair.
        ASSERT_TRUE(!patient.glasses || patient.glasses != previous.glasses);
        ASSERT_NE(patient.pupil, previous.pupil);
        // One tooth serves as a sample: it is left in its default state for minigames and has been
        // worked on for treatments.
        ASSERT_EQ(patient.tooth[1] == Tooth{}, is_minigame(*book.disease));
    }
}

TEST(NewPatient, TheDentistGetsTwoOfThreeProblemsOnDifferentTeeth) {
    Random random(3);
    Appointments book;
    std::set<std::array<int, 3>> seen;
    for (int i = 0; i < many; ++i) {
        const Patient& patient = new_patient(book, random, true, dentist);
        const auto [tartar, holes, black, whitening, bad_breath] = patient.disease;
        seen.insert({tartar, holes, black});
        ASSERT_TRUE(whitening && bad_breath);
        ASSERT_EQ(teeth_with(patient, ToothLayer::tooth_tartar), tartar);
        ASSERT_EQ(teeth_with(patient, ToothLayer::hole), holes);
        ASSERT_EQ(teeth_with(patient, ToothLayer::black), black);
        ASSERT_EQ(teeth_with(patient, ToothLayer::yellow), slot_count - black);
        // A tooth is counted once however many layers it has, so problems that shared a tooth
        // would make this number smaller than the sum.
        ASSERT_EQ(teeth_with(patient, ToothLayer::tooth_orange), tartar + holes + black);
        ASSERT_EQ(patient.bad_teeth, tartar + holes + black);
        ASSERT_FALSE(patient.tooth[9].has(ToothLayer::black));
    }
    // Tartar is 0 or 3 to 5, holes 0 or 1, black teeth 0 to 2, and exactly two of them are above
    // zero. That makes 2 + 3 + 6 = 11 triples, and all of them must turn up.
    const std::set<std::array<int, 3>> possible{{0, 1, 1}, {0, 1, 2}, {3, 1, 0}, {4, 1, 0},
                                                {5, 1, 0}, {3, 0, 1}, {4, 0, 1}, {5, 0, 1},
                                                {3, 0, 2}, {4, 0, 2}, {5, 0, 2}};
    EXPECT_EQ(seen, possible);
    // A forced case is remembered too, even when it repeats.
    EXPECT_THAT(book.last_diseases, ElementsAre(dentist, dentist, dentist));
}

TEST(NewPatient, OnlyAJawThatNeedsBracesHasCrookedTeeth) {
    Random random(4);
    Appointments book;
    for (int i = 0; i < many; ++i) {
        const Patient& patient = new_patient(book, random, true, orthodontist);
        ASSERT_TRUE(patient.top_brackets_needed || patient.bottom_brackets_needed);
        for (const Jaw jaw : {Jaw::top, Jaw::bottom}) {
            int crooked = 0;
            for (const Slot slot : slots_of(jaw)) {
                crooked += patient.tooth[slot].is_crooked();
                // The two must differ: a crooked tooth lacks the ordinary tooth layer, and a
                // straight one has it.
                ASSERT_NE(patient.tooth[slot].is_crooked(),
                          patient.tooth[slot].has(ToothLayer::tooth));
            }
            // At least one jaw needs braces. A jaw that does has 3 to 6 crooked teeth, the other
            // none at all.
            ASSERT_TRUE(patient.brackets_needed(jaw) ? crooked >= 3 && crooked <= 6 : crooked == 0);
        }
    }
}

TEST(NewPatient, OralHygieneFindsEverythingCoatedAndSomeScraps) {
    Random random(5);
    Appointments book;
    std::set<long> counts;
    for (int i = 0; i < many; ++i) {
        const Patient& patient = new_patient(book, random, true, oral_hygiene);
        ASSERT_TRUE(patient.tongue);
        ASSERT_EQ(teeth_with(patient, ToothLayer::tooth_yellow), slot_count);
        // A gap without a scrap holds an empty optional, so the gaps minus the empty ones gives
        // the number of scraps.
        counts.insert(gap_count - std::ranges::count(patient.scrap, std::optional<int>{}));
    }
    EXPECT_THAT(counts, ElementsAre(3, 4, 5));
}

}  // namespace
}  // namespace zarvelo
