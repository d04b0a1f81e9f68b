/*
 * Replays native ad events through the adapter of each ad network and compares the result with
 * tables of transcripts. The usual table gives what a network is expected to answer, and its entry
 * in differences removes or replaces parts of it; expected() combines the two for one event.
 * all_events() supplies the events to try, among them words that belong to other networks, for
 * which silence is expected. Two more tests cover foreign names and providers, the log line and
 * the event attached to a reply.
 */
#include "lib_ads/adapters/bench.hpp"

namespace zarvelo::ads {
namespace {

/// By native event: its transcript.
using Table = std::map<std::string, std::string>;

// Keys are type, colon, status. all_events() splits them at the first colon, and without one its
// second substr would throw.
const Table usual{
    {"interstitial:loaded", "#interstitial_loaded <interstitial preload true>"},
    {"interstitial:noads", "#interstitial_noads <interstitial preload false info=why>"},
    {"interstitial:opened", "#interstitial_displayed <interstitial displayed>"},
    {"interstitial:closed", "#interstitial_closed <interstitial closed>"},
    {"interstitial:clicked", "#interstitial_clicked"},
    {"banner:loaded", "#banner_loaded <banner show true>"},
    {"banner:noads", "#banner_noads <banner show false>"},
    {"banner:clicked", "#banner_clicked"},
    {"rewardedVideo:loaded", "#rewarded_loaded <video preload true>"},
    {"rewardedVideo:noads", "#rewarded_noads <video preload false>"},
    {"rewardedVideo:show_video_started", "#rewarded_displayed <video displayed>"},
    {"rewardedVideo:show_video_finished", "#rewarded_finished <video playback_ended true>"},
    {"rewardedVideo:show_video_error", "#rewarded_error <video playback_ended false>"},
    {"rewardedVideo:show_video_aborted", "#rewarded_aborted <video playback_ended false>"},
    {"rewardedVideo:clicked", "#rewarded_clicked"},
};

/// How a network differs: it lacks the usual events that contain one of `without`, and adds `with`.
struct Difference {
    // Matched anywhere in type:status, so banner drops a whole type, opened drops that status for
    // each type, and rewardedVideo:clicked drops a single event.
    std::vector<std::string> without;
    Table with;
};

// Objects at namespace scope in one file are initialised in order of definition, so usual must
// stay above this line, and this pair and the string below it above differences, which copies
// them.
const Table::value_type displayed{"interstitial:displayed", usual.at("interstitial:opened")};
const std::string failed_without_info = "#interstitial_noads <interstitial preload false>";

// clang-format off
const std::map<std::string, Difference> differences{
    {"adcolony", {{"banner"}}},
    {"admob", {{"rewardedVideo:clicked"}, {
        {"rewardedVideo:left_app", "#rewarded_clicked"},
        {"native_ad:loaded", "<native_ad preload true>"},
        {"native_ad:noads", "<native_ad preload false info=why>"},
        {"native_ad:opened", "<native_ad displayed>"},
        {"native_ad:closed", "<native_ad closed>"}}}},
    {"applovin", {{"banner", "opened", "aborted"}, {
        displayed,
        {"rewardedVideo:show_video_cancelled", "#rewarded_cancelled <video playback_ended false>"}}}},
    {"appodeal", {{"loaded", "noads", "opened", "show_video"}, {
        displayed,
        {"interstitial:loaded", "#interstitial_loaded"},
        {"interstitial:failed", "#interstitial_noads"},
        {"banner:loaded", "#banner_loaded"},
        {"banner:failed", "#banner_noads"},
        {"rewardedVideo:loaded", "#rewarded_loaded"},
        {"rewardedVideo:failed", "#rewarded_noads"},
        {"rewardedVideo:playbackBegan", "#rewarded_displayed <video displayed>"},
        {"rewardedVideo:playbackEnded", "#rewarded_finished <video playback_ended true data=coins>"}}}},
    {"avocarrot", {{"opened", "error"}, {displayed}}},
    {"chartboost", {{"banner"}, {{"interstitial:noads", failed_without_info}}}},
    {"fyber", {{"opened", "closed", "interstitial:clicked", "rewardedVideo:clicked"}, {
        displayed,
        {"interstitial:show_interstitial_error", "#interstitial_error <interstitial closed>"},
        {"interstitial:show_interstitial_closed", "#interstitial_closed <interstitial closed>"},
        {"interstitial:show_interstitial_clicked", "#interstitial_clicked"}}}},
    {"inmobi", {}},
    {"ironsource", {{"banner", "rewardedVideo:loaded", "rewardedVideo:noads", "started"}, {
        {"rewardedVideo:opened", "#rewarded_displayed <video displayed>"}}}},
    {"kidoz", {{"noads", "opened", "clicked", "show_video"}, {
        displayed,
        {"interstitial:failed", failed_without_info},
        {"banner:failed", "#banner_noads <banner show false>"},
        {"panelView:loaded", "#panel_loaded <panel preload true>"},
        {"panelView:failed", "#panel_noads <panel preload false>"},
        {"panelView:closed", "#panel_closed <panel closed>"},
        {"panelView:displayed", "#panel_displayed <panel displayed>"},
        {"rewardedVideo:failed", "#rewarded_noads <video preload false>"},
        {"rewardedVideo:reward", "#rewarded_finished <video playback_ended true>"},
        {"rewardedVideo:closed", "#rewarded_closed <video closed>"},
        {"rewardedVideo:displayed", "#rewarded_displayed <video displayed>"}}}},
    {"mobvista", {{"banner"}}},
    {"mytarget", {}},
    {"onemobile", {{"rewardedVideo"}}},
    {"smaato", {}},
    {"startapp", {}},
    {"superawesome", {{"banner", "opened", "aborted"}, {displayed}}},
    {"unityads", {{"banner", "opened", "closed", "clicked", "error"}, {
        displayed,
        {"interstitial:noads", failed_without_info},
        {"interstitial:finished", "#interstitial_closed <interstitial closed>"}}}},
    {"vungle", {{"banner"}}},
};
// clang-format on

std::string expected(const Difference& difference, const std::string& event) {
    // An own entry wins over the two rules below. For appodeal, interstitial:loaded contains the
    // dropped word loaded, yet its entry in `with` gives #interstitial_loaded, without the usual
    // preload part.
    if (difference.with.contains(event)) return difference.with.at(event);
    const auto in_event = [&](const std::string& word) { return event.find(word) != event.npos; };
    // An empty string means that the adapter must stay silent. For unityads, rewardedVideo:clicked
    // is a usual event but contains the dropped word clicked, so nothing is expected.
    if (!usual.contains(event) || std::ranges::any_of(difference.without, in_event)) return "";
    return usual.at(event);
}

/// Every type with every status that some network knows, and with none.
std::vector<std::string> all_events() {
    // The seeds add events with an empty type or status, such as :loaded, banner: and a lone
    // colon. Sets keep a word shared by several tables from being tried twice.
    std::set<std::string> types{""}, statuses{":"};
    const auto gather = [&](const Table& table) {
        for (const auto& [event, transcript] : table) {
            // The status keeps its colon: banner:loaded splits into banner and :loaded, so joining
            // them again needs no separator.
            types.insert(event.substr(0, event.find(':')));
            statuses.insert(event.substr(event.find(':')));
        }
    };
    gather(usual);
    // The words of each network go into one pool, so a network is also tried with words it must
    // ignore, as admob is with interstitial:playbackBegan.
    for (const auto& [key, difference] : differences) gather(difference.with);

    std::vector<std::string> events;
    for (const std::string& type : types) {
        for (const std::string& status : statuses) events.push_back(type + status);
    }
    return events;
}

void no_debug(Settings& settings) {
    settings.debug = false;
}

// A network listed in networks needs an entry in differences, even an empty one like that of
// inmobi, because at() throws for an unknown key.
TEST(AdapterTranslation, EachNetworkKnowsItsOwnWordsAndNoOthers) {
    for (const auto& [key, name] : networks) {
        Bench bench(key, {.adjust = no_debug});
        bench.run("init");
        // Starting twice must leave each event translated once; a doubled transcript would fail
        // the comparisons below.
        bench.run("init");
        for (const std::string& event : all_events()) {
            EXPECT_EQ(bench.run(event), expected(differences.at(key), event))
                << key << " " << event;
        }
        EXPECT_THAT(bench.log_lines(), testing::Each(testing::Not(testing::HasSubstr("ADS"))));
    }
}

TEST(AdapterTranslation, OnlyKidozTakesAnEventFromAnotherProvider) {
    for (const auto& [key, name] : networks) {
        Bench bench(key);
        bench.run("init");
        bench.platform.events.dispatch(NativeAdEvent{"OtherEvent", key, "interstitial", "loaded"});
        EXPECT_EQ(bench.transcript(), "") << key;
        // Now the name is the network's own and only the provider differs: kidoz still answers as
        // if the event were its own, while the others give nothing.
        bench.platform.events.dispatch(NativeAdEvent{name, "other", "interstitial", "loaded"});
        EXPECT_EQ(bench.transcript(), key == "kidoz" ? usual.at("interstitial:loaded") : "") << key;
    }
}

TEST(AdapterTranslation, DumpsTheNativeEventAndHandsItOn) {
    const Table headings{{"admob", "ADMOB"},
                         {"appodeal", "APPODEAL"},
                         {"fyber", "FYBER NATIVE"},
                         {"mobvista", "MOBVISTA NATIVE"},
                         {"unityads", "UNITY"}};
    for (const auto& [key, heading] : headings) {
        SCOPED_TRACE(key);
        Bench bench(key);
        bench.run("init");
        // The differences of appodeal drop show_video, so it does not know show_video_started;
        // playbackBegan is its word with the same transcript.
        const std::string status = key == "appodeal" ? "playbackBegan" : "show_video_started";
        bench.run("rewardedVideo:" + status);
        EXPECT_THAT(bench.log_lines(),
                    testing::Contains(testing::AllOf(testing::StartsWith(heading + " ADS EVENT:"),
                                                     testing::HasSubstr(status))));
        ASSERT_TRUE(bench.last_reply && bench.last_reply->_event);
        EXPECT_EQ(bench.last_reply->_event->status, status);
    }
}

}  // namespace
}  // namespace zarvelo::ads
