/*
 * Checks how a server's JSON becomes a configuration, and how its hooks are then filtered and
 * turned into start parameters. The helpers read the JSON for one app and store and hand back the
 * parsed hooks. A broken structure makes the configuration invalid as a whole, while an odd value
 * in an optional field falls back to a default.
 */
#include "lib_ads/ad_layer.hpp"

namespace zarvelo::ads {
namespace {

using testing::ElementsAre;

Configuration read(const Json& config) {
    return read_settings(config, "zarvelo", "play");
}

std::vector<Hook> hooks_of(const std::vector<Json>& hooks) {
    return read(configuration(hooks)).hooks.value();
}

TEST(AdConfiguration, IsInvalidWithoutWhatEveryHookNeeds) {
    const Json good = hook("admob", "banner", 1, {{"pid", ""}});
    EXPECT_TRUE(read(configuration({good})).valid());
    EXPECT_TRUE(read(configuration({})).valid());

    // One flawed hook beside a good one is enough to make the whole configuration invalid. An
    // empty pid is accepted, but false is not.
    for (const Json& flaw :
         {Json{{"p", nullptr}}, Json{{"pid", false}}, Json{{"ty", nullptr}}, Json{{"pr", false}}}) {
        EXPECT_FALSE(read(configuration({good, hook("admob", "banner", 1, flaw)})).valid()) << flaw;
    }
    // The server may send such a priority: that hook is tried last, and the others still serve.
    for (const Json& odd : {Json{{"pr", "first"}}, Json{{"pr", "nan"}}, Json{{"pr", true}}}) {
        const Configuration config = read(configuration({hook("admob", "banner", 1, odd), good}));
        ASSERT_TRUE(config.valid()) << odd;
        EXPECT_EQ(config.hooks.value()[0].pr, Hook::last);
    }
    // The hooks have to be a list of objects under s and play; a list for amazon does not help, as
    // read() asks for play.
    for (const char* flaw : {R"({"a": 5})", R"({"s": []})", R"({"s": {"play": {}}})",
                             R"({"s": {"play": [7]}})", R"({"s": {"amazon": []}})"}) {
        EXPECT_FALSE(read(configuration({good}, Json::parse(flaw))).valid()) << flaw;
    }
    EXPECT_FALSE(read(configuration(std::vector(Configuration::max_hooks + 1, good))).valid());
}

TEST(AdConfiguration, ReadsNumbersAndTextsAlikeAndIgnoresOtherTypes) {
    const Configuration loose =
        read(configuration({}, {{"h", " a b ,, c,"}, {"eu", "01"}, {"tba", 0}, {"uh", "0.5"}}));
    // Blanks are removed even inside a name and empty names are skipped, so the text above gives
    // ab and c. The update period is in hours, hence 30 minutes for 0.5.
    EXPECT_THAT(loose.hook_names, ElementsAre("ab", "c"));
    EXPECT_FALSE(loose.is_eu);
    EXPECT_EQ(loose.tba, std::nullopt);
    EXPECT_EQ(loose.update_period, 30min);

    const Json odd = Json::array({1});
    const Configuration wrong = read(configuration(
        {hook("admob", "banner", 1, {{"cap", "many"}, {"sid", odd}, {"par", odd}, {"v", odd}})},
        {{"h", odd}, {"eu", odd}, {"tba", odd}, {"uh", odd}}));
    EXPECT_TRUE(wrong.hook_names.empty());
    EXPECT_EQ(wrong.update_period, 0s);
    EXPECT_EQ(wrong.version, "0");
    EXPECT_EQ(wrong.hooks.value()[0].cap, 1);
    EXPECT_EQ(wrong.hooks.value()[0].sid, std::nullopt);
}

TEST(AdConfiguration, KeepsEveryDigitOfAnIdButNoVersionTooLongToSendBack) {
    // An id of 19 digits is beyond what a double holds exactly, so it must not pass through one.
    // The overlong version is read as 0, like one of the wrong type.
    const Json fields{{"pid", 1234567890123456789}, {"v", std::string(100'000, '9')}};
    const Configuration config = read(configuration({hook("admob", "banner", 1, fields)}));
    EXPECT_EQ(config.hooks.value()[0].pid, "1234567890123456789");
    EXPECT_EQ(config.version, "0");
}

TEST(AdConfiguration, FillsAHooksGapsFromItsParameters) {
    const char* par = R"({"p": "kidoz", "yAlign": "bottom", "banner_width": "300", "cap": 4,
                          "gift": {"shows_per_hour": "2"}})";
    // par is JSON text inside the hook. Its p loses to admob, but false counts as a gap for cap,
    // so the 4 from par is taken.
    const Hook merged = hooks_of({hook("admob", "banner", 1, {{"par", par}, {"cap", false}})})[0];
    EXPECT_EQ(merged.p, "admob");
    EXPECT_EQ(merged.yAlign, YAlign::bottom);
    EXPECT_EQ(merged.banner_width, 300);
    EXPECT_EQ(merged.cap, 4);
    EXPECT_EQ(merged.limits.at("gift").shows_per_hour, 2);
}

TEST(AdConfiguration, RemapsProvidersAndDropsWhatTheBuildDoesNotAllow) {
    const auto hooks = surviving_hooks(
        hooks_of({hook("mobvista", "panel"), hook("mobvista3", "panel"),
                  hook("superawesome", "panel"), hook("superawesome2", "panel"),
                  hook("chartboost", "panel", 1, {{"tid", ""}}), hook("morvik", "banner"),
                  hook("chartboost", "panel", 1, {{"par", R"({"tid": "7"})"}}),
                  hook("chartboost", "interstitial", 1, {{"tid", "19"}})}),
        {.providers = {"mobvista", "superawesome", "morvik"}, .banners = false});

    using testing::Field;
    // Three of the eight survive. The chartboost interstitial becomes morvik, with its tid 19 as
    // pid and sid; the two chartboost panels and the banner are dropped.
    ASSERT_THAT(hooks, ElementsAre(Field(&Hook::p_orig, "mobvista3"),
                                   Field(&Hook::p, "superawesome"), Field(&Hook::p, "morvik")));
    EXPECT_EQ(hooks[2].pid, "19");
    EXPECT_EQ(hooks[2].sid, "19");
}

TEST(AdConfiguration, StartsAProviderWithItsFirstHookButAdmobWithItsLastInterstitial) {
    std::vector<Json> hooks;
    for (const char* provider : {"admob", "vungle"}) {
        // Priorities fall along the list, so sid a for vungle shows that the position in the list
        // decides, not pr.
        hooks.push_back(hook(provider, "banner", 3, {{"sid", "a"}}));
        hooks.push_back(hook(provider, "interstitial", 2, {{"sid", "b"}}));
        hooks.push_back(hook(provider, "rewarded_video", 1, {{"sid", "c"}}));
    }
    const auto params = init_params_of(hooks_of(hooks));
    EXPECT_EQ(params.at("admob").sid, "b");
    EXPECT_EQ(params.at("vungle").sid, "a");
    EXPECT_THAT(params.at("vungle").sids, ElementsAre("a", "b", "c"));
    EXPECT_EQ(params.at("vungle").types.size(), 3);
}

}  // namespace
}  // namespace zarvelo::ads
