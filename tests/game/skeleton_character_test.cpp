/*
 * Plays the animations of the skeleton patient and checks which pictures and voices come out. The
 * fixture builds the platform, core and practice without a whole game. A test calls arrive with a
 * record, sets an animation and moves it on with update; pictures then draws the stage and gives
 * the names that show, while heard collects the sound files as they start.
 */
#include <set>

#include <fmt/core.h>

#include "core/core.hpp"
#include "game/lib_skeleton_character.hpp"
#include "game/practice.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

struct DeskPatient : testing::Test, TestDevice {
    DeskPatient() {
        platform.events.listen<SoundStarted>(
            *this, [this](const SoundStarted& sound) { heard.push_back(sound.file); });
    }

    // Clearing the stage first leaves one patient on it, so pictures cannot mix two of them. The
    // reference from an earlier call is no longer valid afterwards.
    SkeletonPatient& arrive(const Patient& record) {
        content().clear();
        practice.patient = record;
        return content().add<SkeletonPatient>(practice, 0.8);
    }

    /// The names of the pictures that show, without folder and suffix.
    std::set<std::string> pictures() {
        DrawList list;
        platform.stage.draw(list);
        std::set<std::string> names;
        for (const auto& command : list.commands) {
            std::string_view path =
                std::get<draw::Picture>(std::get<draw::Leaf>(command).shape).file->name;
            // For example, "boy/b_hair_01.png" becomes "b_hair_01". Without a slash, npos + 1 is 0
            // and nothing is removed.
            path.remove_prefix(path.find('/') + 1);
            names.emplace(path.substr(0, path.find('.')));
        }
        return names;
    }

    // Declared before the practice, which is built from it.
    Core core{platform};
    Practice practice{core};
    std::vector<std::string> heard;
};

TEST_F(DeskPatient, WearsEveryLookOfTheRecord) {
    for (const Gender gender : {Gender::boy, Gender::girl}) {
        const char initial = name_of(gender).front();
        for (int hair = 1; hair <= 6; ++hair) {
            // Six rounds cover 6 tops, 3 pairs of glasses and 4 pupils. For hair 4 the top is 3,
            // the glasses 4 % 3 + 1 = 2 and the pupils 4 % 4 + 1 = 1.
            const int top = 7 - hair, glasses = hair % 3 + 1, pupil = hair % 4 + 1;
            auto& patient = arrive(
                {.gender = gender, .top = top, .hair = hair, .glasses = glasses, .pupil = pupil});
            patient.setAnimation("idle_01", true);
            patient.update(1s);
            EXPECT_THAT(pictures(), IsSupersetOf({fmt::format("{}_hair_0{}", initial, hair),
                                                  fmt::format("{}_top_0{}", initial, top),
                                                  fmt::format("{}_sleeve_0{}", initial, top),
                                                  fmt::format("{}_eyes_open", initial),
                                                  fmt::format("pupils_0{}", pupil),
                                                  fmt::format("glasses_0{}", glasses)}));
        }
    }
    auto& plain = arrive({});
    EXPECT_THAT(pictures(), Not(Contains(testing::StartsWith("glasses"))));
    // The second patient has the default scale and is added beside the first, so that both widths
    // can be read at once.
    EXPECT_NEAR(plain.width() / content().add<SkeletonPatient>(practice).width(), 0.8, 1e-9);
}

TEST_F(DeskPatient, EveryAnimationKeepsItsFaceAndHandsAndFindsItsVoice) {
    std::vector<std::string> animations{"idle_01", "idle_02", "no", "stars"};
    // Each pattern comes with the number of its variants, counted from 1. With the four single
    // names this makes 30 animations.
    const std::pair<const char*, int> families[] = {
        {"hello_0{}", 3},      {"doc_hello_0{}", 3}, {"nor_random_0{}", 5},   {"losing_0{}", 3},
        {"doc_random_0{}", 4}, {"winning_0{}", 4},   {"winning_0{}_brace", 4}};
    for (const auto& [pattern, count] : families) {
        for (int n = 1; n <= count; ++n)
            animations.push_back(fmt::format(fmt::runtime(pattern), n));
    }

    for (const Gender gender : {Gender::boy, Gender::girl}) {
        // One patient plays all the animations in turn, so a mouth or a swelling left over from
        // the one before would show up in the checks below.
        auto& patient = arrive({.gender = gender});
        for (const std::string& animation : animations) {
            SCOPED_TRACE(fmt::format("{} of a {}", animation, name_of(gender)));
            heard.clear();
            std::set<std::string> seen;
            patient.setAnimation(animation, false);
            // Thirty steps of 100 ms. The slots are checked at each step, because a hand or mouth
            // could vanish for a moment in the middle.
            for (Seconds time{}; time < 3s; time += 100ms) {
                patient.update(100ms);
                seen.merge(pictures());
                for (const char* slot : {"eyes", "mouth", "left_hand", "right_hand"}) {
                    ASSERT_FALSE(patient.find(slot)->local_bounds().empty()) << slot;
                }
            }
            // The sounds are cleared before each animation, so this ties them to one: the idle
            // ones are silent and all others speak.
            EXPECT_EQ(heard.empty(), animation.starts_with("idle"));
            EXPECT_EQ(seen.contains("mouth_grin_brace"), animation.ends_with("_brace"));
            EXPECT_EQ(seen.contains("swelling"),
                      animation.starts_with("doc_") || animation == "idle_02");
        }
    }
}

TEST_F(DeskPatient, ALineCutsTheOneBeforeButABlinkPlaysBesideIt) {
    auto& patient = arrive({.gender = Gender::girl});
    // "no" starts 500 ms into the greeting. Both voices have started, but a single busy channel
    // shows that the first was cut off.
    for (const char* animation : {"hello_01", "no"}) {
        patient.setAnimation(animation, false);
        patient.update(500ms);
    }
    EXPECT_THAT(heard, testing::ElementsAre(testing::HasSubstr("g_hello"),
                                            testing::HasSubstr("g_no_wrong")));
    EXPECT_EQ(platform.audio.busy_channels(), 1);

    // Added instead of set, this animation brings a sound of its own that leaves the running voice
    // alone, hence two channels.
    patient.addAnimation("nor_random_05", false);
    patient.update(1500ms);
    EXPECT_EQ(platform.audio.busy_channels(), 2);
}

TEST_F(DeskPatient, ReportsAnAnimationThatTheFileLacksAndPlaysOn) {
    expects_missing_assets = true;
    auto& patient = arrive({});
    patient.setAnimation("idle_01", true);
    patient.setAnimation("somersault", false);
    // The unknown name leaves the running animation in place and is noted in the log.
    EXPECT_EQ(patient.state.current(), "idle_01");
    EXPECT_THAT(platform.log.missing_assets(), Contains(testing::EndsWith("somersault")));
}

}  // namespace
}  // namespace zarvelo
