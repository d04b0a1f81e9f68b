/*
 * Checks two things the advert layer's helper does with its settings: whether log reports to
 * analytics, and what the consent flag holds under each kind of build. Each loop pass builds its
 * own AdLayer, so nothing carries over.
 */
#include "lib_ads/ad_layer.hpp"

namespace zarvelo {
namespace {

struct EventRecorder : AppAnalytics {
    void start() override {}
    void set_debug_mode(bool) override {}
    void log_event(const std::string& event, const AnalyticsParameters&) override {
        events.push_back(event);
    }
    void log_error(const std::string&) override {}
    void log_screen(const std::string&) override {}

    std::vector<std::string> events;
};

TEST(LibAdsUtils, ReportsToAnalyticsUnlessLoggingIsOff) {
    for (const bool off : {false, true}) {
        const auto analytics = std::make_shared<EventRecorder>();
        GameSetup options{.adjust = [&](Settings& s) { s.lib_ads_logging_disabled = off; }};
        options.setup.plugins.add<AppAnalytics>(AppAnalytics::name, analytics);
        AdLayer ads({}, options);

        // The second call has an empty second string. One recorded event from two calls shows that
        // just one of them reached analytics.
        ads.lib_ads.state.lib_ads_utils.log({"ads_admob", "init"});
        ads.lib_ads.state.lib_ads_utils.log({"ads_admob", ""});
        EXPECT_THAT(analytics->events, testing::Contains("ads_admob").Times(off ? 0 : 1));
    }
}

TEST(LibAdsUtils, ClaimsNoConsentInAReleaseBuild) {
    for (const bool debug : {false, true}) {
        // The setting is true in both passes, so the flag can differ only through build.debug.
        AdLayer ads({}, {.build = {.debug = debug},
                         .adjust = [](Settings& settings) { settings.gdpr_consent = true; }});
        EXPECT_EQ(ads.lib_ads.state.lib_ads_utils.gdpr_consent, debug);
    }
}

}  // namespace
}  // namespace zarvelo
