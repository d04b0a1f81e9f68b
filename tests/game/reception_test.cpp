/*
 * Plays visits to the reception and checks what a patient does, where taps lead and when stars are
 * paid. Desk opens the scene, puts empty scenes in place of rooms that are not defined and notes
 * the scenes shown from then on. A test admits a case or brings back a treated patient, moves the
 * clock to a chosen moment, and compares animation, status, stars and visited scenes. The gift
 * tests also look at the files, since the date and the stars must survive a restart.
 */
#include "game/reception/reception.hpp"

#include <set>

#include "core/database.hpp"
#include "game/reception/desk_patient.hpp"
#include "game/reception/speech_bubble.hpp"
#include "platform/text/text.hpp"
#include "support/failing_disk.hpp"
#include "support/game.hpp"
#include "support/monkey.hpp"

namespace zarvelo {
namespace {

using Status = Patient::Status;
using testing::MatchesRegex;
using testing::StartsWith;

struct EmptyRoom : Group, Scene {
    explicit EmptyRoom(Group& parent) : Group(parent) {}
};

/// A game that has just come to the reception, with a patient walking in.
struct Desk : TestGame {
    explicit Desk(GameSetup options = {}) : TestGame(std::move(options)) {
        for (const Room& room : rooms) {
            const std::string scene(room.scene);
            // Rooms that the game has already defined keep their real scenes.
            if (!platform.scenes.defined(scene)) platform.scenes.define<EmptyRoom>(scene);
        }
        // The listener is in place before the reception opens, so the list is cleared once the
        // reception itself has been noted.
        platform.events.listen<SceneEvent>(*this, [this](const SceneEvent& event) {
            if (event.phase == SceneEvent::Phase::will_show) visited.push_back(event.scene);
        });
        enter("reception");
        visited.clear();
    }

    std::vector<std::string> visited;

    void admit(Disease disease) { scene<Reception>().new_patient(disease); }
    // The status is set before the scene is entered, because the reception has to find a treated
    // patient when it is built. This adds "reception" to the visited scenes.
    void come_back(Disease disease, Status status) {
        new_patient(practice, platform.random, true, disease).status = status;
        enter("reception");
    }
    void tap_record(int id) { tap(fmt::format("object_{}", id)); }
    DeskPatient& patient() { return node<DeskPatient>("patient"); }
    std::string acting() { return std::string(patient().state.current()); }
    Status status() const { return practice.patient->status; }
    int stars() const { return practice.lib_coins.get_coins(); }
};

TEST(Reception, APatientWalksInGreetsShowsTheCaseAndFidgets) {
    for (const auto& [disease, greeting, fidget] :
         {std::tuple{Disease::dentist, "doc_hello_0", "doc_random_0"},
          {Disease::minigame_1, "hello_0", "nor_random_0"}}) {
        Desk desk;
        desk.admit(disease);
        desk.wait(900ms);
        // Pressed while the patient is still walking in, the back key must do nothing. At the end
        // of the test the same key leads to the menu.
        desk.back();
        EXPECT_EQ(desk.status(), Status::start);
        desk.wait(100ms);
        EXPECT_THAT(desk.acting(), StartsWith(greeting));
        EXPECT_EQ(desk.node("dialog").alpha, 0);
        desk.wait(9900ms);
        EXPECT_THAT(desk.acting(), StartsWith("idle"));
        EXPECT_EQ(desk.node("dialog").alpha, 1);

        std::string last;
        for (int i = 0; i < 12; ++i) {
            const auto fidgets = [&] { return desk.acting().starts_with(fidget); };
            // The first fidget is due within 200 ms, about 11 s after the arrival; later ones may
            // take up to 9 s.
            ASSERT_TRUE(desk.wait_until([&] { return fidgets(); }, i == 0 ? 200ms : 9s));
            // The exchange returns the fidget before and stores the present one, so no fidget may
            // follow itself. In the first round it returns the empty string.
            EXPECT_NE(std::exchange(last, desk.acting()), desk.acting());
            ASSERT_TRUE(desk.wait_until([&] { return !fidgets(); }, 5s));
        }
        desk.back();
        EXPECT_TRUE(desk.reaches("menu", 1s));
    }
}

TEST(Reception, OnlyTheMatchingRecordLeadsToTheRoomAndCostsNothing) {
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.scene);
        Desk desk;
        desk.practice.lib_coins.set_coins(8);
        desk.admit(room.disease);
        desk.wait(2s);
        // The cases from 4 upwards share the fourth record, while those below have one of their
        // own: a dentist's patient belongs to record 3.
        const int right = std::min(static_cast<int>(room.disease), 4);
        for (int id = 1; id <= 4; ++id) {
            if (id == right) continue;
            desk.tap_record(id);
            EXPECT_EQ(desk.acting(), "no");
            // The refusal has to end first, or the next tap would come during it.
            desk.wait(1s);
        }
        desk.tap_record(right);
        EXPECT_TRUE(desk.reaches(room.scene, 750ms));
        EXPECT_EQ(desk.stars(), 8);
        // The banner is hidden on the way to a room, both in the settings and for the ads, and the
        // return to the reception undoes both.
        EXPECT_FALSE(desk.core.morvik_settings.showBanner);
        EXPECT_TRUE(desk.practice.lib_ads.keep_banner_hidden);

        desk.enter("reception");
        EXPECT_TRUE(desk.core.morvik_settings.showBanner);
        EXPECT_FALSE(desk.practice.lib_ads.keep_banner_hidden);
    }
}

TEST(Reception, TwoQuickWrongTapsCostOneMoreRefusal) {
    Desk desk;
    desk.admit(Disease::dentist);
    desk.wait(2s);
    desk.tap_record(1);
    desk.tap_record(2);
    desk.wait(3s);
    // Three seconds after the two wrong taps the second refusal is still playing, so even the
    // right record is not accepted. Another 700 ms later it is.
    desk.tap_record(3);
    EXPECT_EQ(desk.acting(), "no");
    desk.wait(700ms);
    desk.tap_record(3);
    EXPECT_TRUE(desk.reaches("dentist_1", 750ms));
}

TEST(Reception, OnTheWayToARoomNothingElseAnswers) {
    for (const char* way : {"dialog", "object_3"}) {
        Desk desk;
        desk.admit(Disease::dentist);
        desk.wait(2s);
        desk.tap(way);
        desk.back();
        for (const char* other : {"gift", "home_button", "object_1", "object_3", "dialog"}) {
            desk.tap(other);
        }
        desk.wait(2s);
        EXPECT_THAT(desk.visited, testing::ElementsAre("dentist_1"));
        EXPECT_TRUE(desk.reaches("dentist_1", 0s));
        // A gift date that is missing and one that is zero both count as unopened.
        EXPECT_EQ(database::getGift(desk.core).value_or(Date{}), Date{});
    }
}

TEST(Reception, APatientWhoComesBackReactsAndMakesWayForTheNext) {
    // MatchesRegex compares the whole name, so "winning_0." does not accept the animations that
    // end in "_brace".
    for (const auto& [disease, status, reaction] :
         {std::tuple{Disease::orthodontist, Status::win, "winning_0._brace"},
          {Disease::dentist, Status::win, "winning_0."},
          {Disease::orthodontist, Status::lose, "losing_0."}}) {
        Desk desk;
        desk.come_back(disease, status);
        desk.wait(300ms);
        EXPECT_THAT(desk.acting(), MatchesRegex(reaction));
        EXPECT_EQ(desk.core.showRateDialog, status == Status::win);
        desk.wait(2s);
        // Taps during the reaction must have no effect. The zero stars further down confirm it for
        // the gift.
        desk.tap("gift");
        desk.tap_record(static_cast<int>(disease));
        // The old patient is still there after 300 + 2000 + 600 = 2900 ms, and the next one has
        // come by 3000 ms.
        desk.wait(600ms);
        EXPECT_EQ(desk.status(), status);
        desk.wait(100ms);
        EXPECT_EQ(desk.status(), Status::start);
        EXPECT_NE(desk.practice.disease, disease);

        EXPECT_EQ(desk.stars(), 0);
        desk.tap("gift");
        desk.wait(4s);
        EXPECT_EQ(desk.stars(), 3);
        EXPECT_THAT(desk.acting(), testing::HasSubstr("hello"));
    }
}

TEST(Reception, PatientsComeToPlayOnlyWhenTheStoredStarsWouldPayForIt) {
    for (const int stars : {4, 5}) {
        Desk desk;
        // Written straight to the file, so that the reception has to go by the stored stars. The
        // doubled braces become single ones: {"coins":4}.
        desk.platform.files.write("coins.dat", fmt::format(R"({{"coins":{}}})", stars));
        bool came_to_play = false;
        for (int i = 0; i < 10; ++i) {
            // A raised price from an earlier visit must not count: with a price of 7 still in
            // force, 5 stars would not be enough.
            desk.practice.minigame_price = 7;
            desk.practice.patient.reset();
            desk.enter("reception");
            // One visit may bring a treatment even when the stars suffice, so ten visits are
            // looked at together.
            came_to_play |= is_minigame(*desk.practice.disease);
        }
        EXPECT_EQ(came_to_play, stars == 5);
    }
}

TEST(Reception, ADebugShortcutBringsAPatientOfItsCase) {
    EXPECT_FALSE(Desk().find("go_to_dentist_2"));
    Desk desk({.build = {.debug = true}});
    // The patient at the desk has the wrong case, so the shortcut has to replace the patient as
    // well as the scene.
    desk.admit(Disease::minigame_1);
    desk.tap("go_to_dentist_2");
    EXPECT_TRUE(desk.reaches("dentist_2", 300ms));
    EXPECT_EQ(desk.practice.disease, Disease::dentist);
    EXPECT_GT(desk.practice.patient->bad_teeth, 0);
}

TEST(Gift, PaysThreeStarsOneByOneAndComesAgainAfterExactlyADay) {
    const TemporaryDirectory documents;
    Date opened;
    {
        Desk desk({.setup = {.documents = documents.path()}});
        desk.wait(2s);
        desk.tap("gift");
        opened = desk.platform.clock.date();
        desk.wait(200ms);
        // The counter is read 1.1 s, 2 s and 2.9 s after the tap. Nothing tapped in between may
        // pay again or leave the scene.
        for (const char* shown : {"0", "1", "2"}) {
            desk.wait(900ms);
            EXPECT_EQ(desk.node<Text>("coins").text(), shown);
            for (const char* target : {"gift", "home_button", "object_1"}) desk.tap(target);
            desk.back();
        }
        desk.wait(1s);
        desk.tap("gift");
        desk.wait(5s);
        EXPECT_EQ(desk.stars(), 3);
        EXPECT_THAT(desk.visited, testing::IsEmpty());
    }
    // A day has 86400 s. One second earlier the flower stands in place of the gift.
    for (const auto time : {86399s, 86400s}) {
        Desk desk({.setup = {.documents = documents.path(), .launch_date = opened + time}});
        EXPECT_EQ(desk.stars(), 3);
        EXPECT_EQ(desk.find("gift") != nullptr, time == 86400s);
        EXPECT_EQ(desk.find("flower") != nullptr, time != 86400s);
    }
}

TEST(Gift, IsPaidExactlyOnceWheneverTheGameIsKilledOrTheSceneLeft) {
    for (Millis moment{}; moment < 4s; moment += 350ms) {
        SCOPED_TRACE(moment.count());
        Desk desk;
        desk.tap("gift");
        desk.wait(moment);

        // A program that is killed leaves its files just as they are.
        TestGame restarted;
        for (const char* file : {"coins.dat", "options.data"}) {
            // value() throws if a file is absent, so both have to be on the disk from the very
            // moment of the tap.
            restarted.platform.files.write(file, desk.platform.files.read(file).value());
        }
        // The first game leaves the scene halfway, the second starts from the copied files. Both
        // must end with three stars and without a gift.
        for (TestGame* game : std::initializer_list<TestGame*>{&desk, &restarted}) {
            game->enter("reception");
            game->wait(1s);
            EXPECT_FALSE(game->find("gift"));
            EXPECT_EQ(game->node<Text>("coins").text(), "3");
            EXPECT_EQ(game->platform.files.read("coins.dat"), R"({"coins":3})");
        }
    }
}

TEST(Gift, IsPaidOnceADayEvenWhenItsDateCannotBeWritten) {
    // Saved on this thread, and in the background as in the real window.
    for (const bool in_background : {false, true}) {
        SCOPED_TRACE(in_background);
        const TemporaryDirectory documents;
        Date opened;
        {
            Desk desk({.setup = {.documents = documents.path()}});
            desk.platform.files.commit_in_background = in_background;
            {
                // Lives to the end of this block, which therefore covers the gift and two more
                // visits. During them the gift has to stay away without help from the disk.
                const FailingDisk failing;
                desk.wait(2s);
                desk.tap("gift");
                opened = desk.platform.clock.date();
                for (int visit = 0; visit < 2; ++visit) {
                    desk.wait(10s);
                    desk.enter("reception");
                    EXPECT_FALSE(desk.find("gift"));
                    EXPECT_EQ(desk.stars(), 3);
                }
            }
            // After the failing disk is gone, this visit gives the game its chance to write the
            // date and the stars.
            desk.enter("reception");
        }
        Desk next_day({.setup = {.documents = documents.path(), .launch_date = opened + 86399s}});
        EXPECT_FALSE(next_day.find("gift"));
        EXPECT_EQ(next_day.stars(), 3);
    }
}

TEST(Reception, NoMashingMakesItStickOrMiscountTheStars) {
    std::set<std::string> endings;
    // The seed sets the start, the moment and the length: seed 7 waits 350 ms and mashes for 1 + 3
    // = 4 s, and even seeds begin with a treated patient.
    for (int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Desk desk({.setup = {.seed = seed}});
        if (seed % 2 == 0) desk.come_back(Disease::dentist, Status::win);
        // Drops the "reception" that come_back adds, so that one entry at the end means one way
        // out.
        desk.visited.clear();
        desk.wait(seed * 50ms);
        Monkey(desk, seed).play((1 + seed % 4) * 1s);
        desk.wait(6s);

        // Noted before the tap on the dialog below, which would otherwise hide that some rounds
        // stay in the reception.
        endings.insert(desk.scene_name());
        // Nobody has left, so patient, bubble and records must be back in their places, and the
        // bubble must still lead out.
        if (desk.visited.empty()) {
            EXPECT_EQ(desk.patient().x, Screen::centre.x - 10);
            EXPECT_EQ(desk.node("dialog").alpha, 1);
            for (const char* record : {"object_1", "object_2", "object_3", "object_4"}) {
                EXPECT_EQ(desk.node(record).y, desk.platform.screen.bottom() - 60);
            }
            // A tap on the bubble is held back until it is no longer busy.
            ASSERT_TRUE(desk.wait_until([&] { return !desk.node<SpeechBubble>("dialog").busy(); }));
            desk.tap("dialog");
            desk.wait(1s);
        }
        EXPECT_THAT(desk.visited,
                    testing::ElementsAre(testing::AnyOf(
                        "menu", std::string(room_for(*desk.practice.disease).scene))));
        const bool gift_opened = database::getGift(desk.core).value_or(Date{}) != Date{};
        // The gift pays in full or not at all, whatever was tapped on the way.
        EXPECT_EQ(desk.stars(), gift_opened ? 3 : 0);
    }
    // Makes sure that the mashing really reaches the different endings. Without it the checks
    // above could pass on one ending alone.
    EXPECT_THAT(endings, testing::IsSupersetOf({"reception", "menu", "dentist_1"}));
}

}  // namespace
}  // namespace zarvelo
