/*
 * Checks how the game picks a language, looks up and fills in texts, and plans its reminders. The
 * language comes from the device's locale at the start and can be changed later, which plans the
 * reminders again. A fake calendar stands in for both notification services and is registered
 * before the core starts, since the first plan is made during that start. The tests then compare
 * the planned texts and delays with the language tables.
 */
#include "core/core.hpp"
#include "core/languages/lib_languages.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

TEST(Languages, FollowTheDeviceOrFallBackToEnglish) {
    // The region and the case of the letters do not matter. A language without a translation, like
    // an empty locale, ends at index 1, English.
    for (const auto& [locale, index, score] : {std::tuple{"fr_CA", 3, "Score"},
                                               {"DE", 4, "Punkte"},
                                               {"it_IT", 6, "Punteggio"},
                                               {"pt_PT", 9, "Pontuação"},
                                               {"es", 12, "Puntuación"},
                                               {"zh_TW", 1, "Score"},
                                               {"", 1, "Score"}}) {
        TestDevice device({.device = {.locale = Locale::named(locale)}});
        Core core(device.platform);
        EXPECT_EQ(core.session.language_index, index) << locale;
        EXPECT_EQ(utils::get_text(core, &Language::mng_score), score) << locale;
    }
}

TEST(Languages, OnlyTheSixCanBeChosenAndEachHasAFlag) {
    TestDevice device;
    Core core(device.platform);
    utils::set_language(core, 12);
    // None of these indices is on offer, so each call must leave Spanish in place, as the Spanish
    // text below shows.
    for (const int index : {2, 0, 28}) utils::set_language(core, index);
    EXPECT_EQ(utils::get_text(core, 3, &Language::notifications),
              "¡Haz que tus pacientes vuelvan a sonreír! 😀");
    // An index past the end of the list gives an empty text and is no error.
    EXPECT_EQ(utils::get_text(core, 11, &Language::notifications), "");

    const auto languages = utils::get_active_languages(core);
    EXPECT_THAT(languages, SizeIs(6));
    for (const auto& language : languages)
        EXPECT_TRUE(device.platform.images.find(language.icon()));
}

TEST(Languages, ATextIsNeverAFormat) {
    // The inserted "%s" is not expanded again, "%%" becomes one sign, and the unknown "%n", the
    // "%s" without an argument and the lone sign at the end stay as they are.
    EXPECT_EQ(utils::fill_in("%s has %d%% %n%s%", {"%s", "5"}), "%s has 5% %n%s%");
}

/// Both services, as one list of what is planned.
struct Calendar : ReminderPlugin, LocalNotifications {
    void SetDebugMode(bool) override {}
    void SetExactMode(bool) override {}
    // Planning starts by cancelling, so counting these calls counts the plans, and the lists hold
    // only the newest one.
    void cancel_all() override {
        ++plans;
        texts.clear();
        delays.clear();
    }
    void schedule_notification(const Reminder& reminder) override {
        texts.push_back(reminder.text);
        delays.push_back(reminder.delay);
    }
    // Forwards to the other service's method, so both kinds of reminder end up in the same two
    // lists.
    void schedule(std::chrono::seconds delay, const Notification& notification) override {
        schedule_notification({notification.alert, delay});
    }

    int plans = 0;
    std::vector<std::string> texts;
    std::vector<std::chrono::seconds> delays;
};

struct Reminded : TestDevice {
    explicit Reminded(const Build& build = {}, Device device = {})
        : TestDevice({.device = std::move(device)}), core(platform, connected(build)) {}

    // Runs while core is being initialised, because the services must be registered before the
    // core looks for them.
    Settings connected(const Build& build) {
        platform.plugins.add<ReminderPlugin>(ReminderPlugin::name, plugin);
        platform.plugins.add<LocalNotifications>(LocalNotifications::name, system);
        return make_settings(build, platform);
    }

    // Both calendars are declared before core, since members are initialised in that order and
    // connected() already uses them.
    std::shared_ptr<Calendar> plugin = std::make_shared<Calendar>();
    std::shared_ptr<Calendar> system = std::make_shared<Calendar>();
    Core core;
};

TEST(Reminders, DealEachTextOnceInThePlayersLanguage) {
    Reminded game({}, {.locale = Locale::named("fr_FR")});
    const Calendar& calendar = *game.plugin;
    EXPECT_EQ(calendar.plans, 1);
    EXPECT_THAT(calendar.texts, UnorderedElementsAreArray(language_fre.notifications));
    // The same texts but not in the order of the table, so the deal is shuffled.
    EXPECT_FALSE(std::ranges::equal(calendar.texts, language_fre.notifications));
    // Days 1, 2 and 3, then once a week up to the seventh week: ten delays for ten texts.
    EXPECT_THAT(calendar.delays, ElementsAre(24h, 24h * 2, 24h * 3, 24h * 7, 24h * 14, 24h * 21,
                                             24h * 28, 24h * 35, 24h * 42, 24h * 49));

    utils::set_language(game.core, 4);
    EXPECT_THAT(calendar.texts, UnorderedElementsAreArray(language_ger.notifications));
    // A debug build squeezes the whole plan into 200 seconds, so that it can be watched.
    EXPECT_EQ(Reminded({.debug = true}).plugin->delays.back(), 200s);
}

TEST(Reminders, ArePlannedAgainAfterALongAbsenceButAtMostHourly) {
    Reminded game;
    // Long enough an absence, but the plan made at the start is less than an hour old.
    game.away(35min);
    // The plan is now 65 minutes old, but an absence of exactly 30 minutes is not yet long. One
    // second more, below, meets both conditions.
    game.away(30min);
    EXPECT_EQ(game.plugin->plans, 1);
    game.away(30min + 1s);
    EXPECT_EQ(game.plugin->plans, 2);
}

TEST(Reminders, GoToTheServiceOfTheEdition) {
    // Starts a game and returns its number of plans, first for the plugin and then for the
    // system's own service.
    const auto planned = [](const Build& build, bool simulator = false) {
        const Reminded game(build, {.simulator = simulator});
        return std::pair{game.plugin->plans, game.system->plans};
    };
    EXPECT_EQ(planned({Edition::play}), std::pair(1, 0));
    EXPECT_EQ(planned({Edition::itunes}), std::pair(0, 1));
    EXPECT_EQ(planned({Edition::windows}), std::pair(0, 0));
    EXPECT_EQ(planned({.edition = Edition::amazon, .amazon_freetime = true}), std::pair(0, 0));
    EXPECT_EQ(planned({}, true), std::pair(0, 0));

    Reminded game({Edition::itunes});
    game.platform.system.icon_badge = 1;
    // Even a second away is enough for the return to clear the badge.
    game.away(1s);
    EXPECT_EQ(game.platform.system.icon_badge, 0);
}

}  // namespace
}  // namespace zarvelo
