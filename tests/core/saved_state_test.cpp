/*
 * Checks what the game keeps between starts: the session record, the options file and the state of
 * the rating prompt. The tests write damaged or partial files first, let the game read them, and
 * compare what is left with the expected record. Unusable values are to be dropped or replaced one
 * by one, so that the rest of the player's data survives. The prompt tests move the clock through
 * absences and ask after each whether the dialog opens.
 */
#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/database.hpp"
#include "core/load_save.hpp"
#include "core/utils.hpp"
#include "platform/storage/json.hpp"
#include "support/game.hpp"

namespace zarvelo {
namespace {

/// What "session.dat" holds after a start that found `text` in it.
Json session_after_start(std::string_view text) {
    TestDevice device;
    device.platform.files.write("session.dat", text);
    const Core core(device.platform);
    // value() throws if the start left no readable file, which fails the test.
    return utils::loadTable(core, "session.dat").value();
}

TEST(SessionRecord, AnUnreadableFileBecomesTheDefaultRecord) {
    const Json fresh = R"({"music": true, "sound": true, "show_video": false, "notifications": true,
                           "first_run": 1800000000, "language_index": 1})"_json;
    // The long run of brackets would nest 99999 levels deep. The last text is a proper object, but
    // each known field has the wrong type or is out of range, and "first_day_rate", which has no
    // default, disappears.
    for (const std::string& text :
         {std::string(),
          {"{\"music\": fal"},
          {"[false]"},
          {"7"},
          {"null"},
          std::string(99999, '['),
          {R"({"music": 0, "sound": "no", "first_run": 1e300, "first_day_rate": true})"}}) {
        // Only the first 40 characters go into the message, because one of the texts is very long.
        EXPECT_EQ(session_after_start(text), fresh) << text.substr(0, 40);
    }
}

TEST(SessionRecord, KeepsWhatIsSoundAndWhatItDoesNotKnow) {
    // Only "sound" has an unusable type and returns to its default, and absent fields are filled
    // in. The language index is not taken from the file but set anew at each start.
    EXPECT_EQ(session_after_start(R"({"music": false, "sound": [], "first_run": 5, "coppa": false,
                  "language_index": 4, "first_day_rate": 1, "hat": {"size": 3}})"),
              R"({"music": false, "sound": true, "show_video": false, "notifications": true,
                  "first_run": 5, "coppa": false, "language_index": 1, "first_day_rate": 1,
                  "hat": {"size": 3}})"_json);
}

struct SavedState : testing::Test, TestDevice {
    Core core{platform};
};

TEST_F(SavedState, TableFilesReportWhatFails) {
    EXPECT_THROW(utils::fileExists(core, ""), std::invalid_argument);
    EXPECT_FALSE(utils::saveTable(core, {{"a", 1}}, "no_folder/a.json"));
    EXPECT_FALSE(utils::loadTable(core, "no_folder/a.json"));
}

TEST_F(SavedState, OptionsComeBackTypedAndMalformedRecordsAreSkipped) {
    EXPECT_FALSE(load_save::Load(core));
    EXPECT_THAT(log_lines(), testing::Contains("No data to load yet."));

    const load_save::Table table{.fields = {{"a", 1800000000.0}, {"word", "hi"}},
                                 .tables = {{"b", {{"c", true}}}}};
    load_save::Save(core, table);
    const std::string text = platform.files.read("data.txt").value();
    // Each entry ends with "~", and a field of a nested table carries the table's name and a
    // colon. The large number must appear without exponent or fraction.
    EXPECT_EQ(text, "a<=>1800000000~word<=>hi~b:c<=>true~");

    // Surrounds the good entries with broken ones: no separator, no key, no value, two levels of
    // nesting and a cut end. None of them may disturb the good ones.
    platform.files.write("data.txt", "~junk~~<=>~<=>1~x:~e<=>~p:q:r<=>1~" + text + "cut<=");
    EXPECT_EQ(load_save::Load(core), table);
}

TEST_F(SavedState, ADateThatIsNoNumberIsAbsentAndSettingItKeepsTheRest) {
    for (const std::string date : {"soon", "true", "1e300", "nan"}) {
        platform.files.write("options.data",
                             "gift_last_show_date<=>" + date + "~rate_dialog_choice<=>2~");
        // Reads the file again, so that each round sees its own date.
        database::create(core);
        EXPECT_FALSE(database::getGift(core)) << date;
    }
    database::setGift(core, default_launch);
    EXPECT_EQ(database::getGift(core), default_launch);
    // The file of the last round still holds choice 2, and storing a gift date must not lose it.
    EXPECT_EQ(database::getRateDialog(core).choice, database::RateChoice::rated);
}

// Switches on all that the prompt needs apart from time, so that each test can take away one
// condition.
struct RatePrompt : testing::Test, TestGame {
    RatePrompt() {
        core.morvik_settings.rateDialog = true;
        core.morvik_settings.ReviewURL = "https://store.example/zarvelo";
        core.showRateDialog = true;
    }
    bool asks_after(std::chrono::seconds time) {
        away(time);
        return utils::rateDialog(core);
    }
};

TEST_F(RatePrompt, ComesAfterTenMinutesThenDailyUntilThePlayerRates) {
    // Exactly ten minutes is not enough, the second after it is.
    EXPECT_FALSE(asks_after(10min));
    ASSERT_TRUE(asks_after(1s));
    answer("Remind me later");
    // The day counts from the answer "Remind me later", so the last second still matters.
    EXPECT_FALSE(asks_after(24h - 1s));
    ASSERT_TRUE(asks_after(1s));
    back();
    // The back key is not an answer, so the prompt may return at once, without a day's wait.
    ASSERT_TRUE(asks_after(0s));
    EXPECT_THAT(urls, testing::IsEmpty());
    answer("Rate");
    EXPECT_THAT(urls, testing::ElementsAre("https://store.example/zarvelo"));
    EXPECT_FALSE(asks_after(1000h));
}

TEST_F(RatePrompt, NeedsBothTheSettingAndAHappyPatient) {
    core.showRateDialog = false;
    EXPECT_FALSE(asks_after(48h));
    core.showRateDialog = true;
    core.morvik_settings.rateDialog = false;
    EXPECT_FALSE(asks_after(48h));
    EXPECT_TRUE(utils::fileExists(core, "options.data"));
}

}  // namespace
}  // namespace zarvelo
