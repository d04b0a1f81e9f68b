/*
 * Loads house ads against a test server and checks what the ad core is told, which requests go out
 * and which files stay in the cache. A load asks for the slot first, then the template, then the
 * pictures, and a complete one ends with a ping; damage at one stage must stop the later ones. The
 * tests read this order from the requests and the documents directory. Most use a fresh stand, so
 * that an earlier cache cannot hide a missing download, while the cache test shares one directory
 * between stands on purpose.
 */
#include "lib_ads/house_ads/stand.hpp"
#include "platform/display/images.hpp"
#include "platform/render/codec.hpp"

namespace zarvelo {
namespace {

using namespace testing;
using Fault = Answer::Fault;

constexpr const char* slot = HouseAdServer::slot;
// This is what remains of the ping after requests() has cut off the common beginning, so it can be
// compared whole.
constexpr const char* loaded_ping = "&cn=loaded&rid=7001";

TEST(HouseAdLoading, ADamagedReplyEndsItAndLeavesNothingInTheCache) {
    const std::string png = HouseAdServer::picture("cross_v3/close_button-hd.png");
    // The bitmap is one pixel wider than the largest allowed side but only one pixel high, so it
    // breaks the limit on sides while staying small in bytes.
    const std::string wide =
        encode(Bitmap(static_cast<int>(Images::max_side) + 1, 1), "wide.png").value();
    // These are 9 x 1,048,576 = 9,437,184 spaces. The size alone must end the transfer, even where
    // a whole PNG comes first, as in the last case.
    const std::string huge(9 << 20, ' ');
    // The wording of a transport error is left open. The matcher only rules out success, the two
    // fallback answers of load(), and the "failed" messages that would mean the body had reached
    // the parser.
    const auto transport_error = Not(AnyOf("loaded", "no reply", "no reason", HasSubstr("failed")));
    // The request is a fragment of the target that gets the bad answer, so each row picks the
    // stage that breaks: slot, template or close picture.
    const struct {
        const char* request;
        Answer answer;
        Matcher<std::string> info;
    } cases[] = {
        {slot, {"{}", 503}, "creative status: 503"},
        {slot, {"", 304}, "Creative request failed"},
        {slot, {"<html>"}, "Creative request failed"},
        {slot, {R"(["success"])"}, "Creative request failed"},
        {slot, {R"({"success": false, "info": {}})"}, "Creative request failed"},
        {slot, {std::string(100'000, '[')}, "Creative request failed"},
        {slot, {.body = R"({"success": true})", .fault = Fault::cut_short}, transport_error},
        {slot, {huge}, transport_error},
        {"&tpl=", {"{}", 404}, "template status: 404"},
        {"&tpl=", {R"({"template": {}})"}, "Error: layout template failed"},
        {"&tpl=", {R"({"success": true})"}, "Error: layout template failed"},
        {"&tpl=", {R"({"success": true, "template": "x"})"}, "Error: layout template failed"},
        {"&tpl=", {.body = R"({"success": true})", .fault = Fault::cut_short}, transport_error},
        {"/close", {png, 404, "image/png"}, "asset status: 404"},
        {"/close", {"", 304, "image/png"}, "asset status: 304"},
        {"/close", {png, 200, "text/html"}, "asset content_type error: text/html"},
        {"/close", {"<html>", 200, "image/png"}, "asset is not a whole PNG"},
        {"/close", {png.substr(0, 200), 200, "image/png"}, "asset is not a whole PNG"},
        {"/close", {wide, 200, "image/png"}, "asset is too large"},
        {"/close", {png, 200, "image/png", {}, Fault::cut_short}, transport_error},
        {"/close", {png + huge, 200, "image/png"}, transport_error},
    };
    for (const auto& [request, answer, info] : cases) {
        // The body is cut to 40 characters because some cases carry megabytes. The parentheses
        // make a std::string first, since two C strings cannot be added.
        SCOPED_TRACE(request + (" " + answer.body.substr(0, 40)));
        HouseAdStand stand;
        stand.server.answer(request, answer);
        EXPECT_THAT(stand.load(), info);
        EXPECT_FALSE(stand.house_ads.is_interstitial_loaded());
        // The request that got the bad answer must be the last one: nothing further is fetched and
        // no ping reports a loaded ad.
        EXPECT_THAT(stand.requests().back(), HasSubstr(request));
        EXPECT_THAT(stand.documents(), Each(Not(EndsWith(".png"))));
        // Only the picture cases begin with a slash. By then the template has arrived whole and
        // may stay in the cache; in the earlier cases it must not be there.
        EXPECT_EQ(stand.documents().contains("xpcache/card"), *request == '/');
    }
}

TEST(HouseAdLoading, ABadCreativeIsRefusedBeforeAnyPictureIsFetched) {
    // A hundred different names share one url, so the list is long although it names a single
    // picture.
    Json too_many;
    for (int i = 0; i < 100; ++i) too_many[std::to_string(i)] = "a/b.png";
    const auto with_picture = [](const Json& url) { return Json{{"assets", {{"z", url}}}}; };
    // Each refusal of a picture ends with the refused value itself: 12 gives "data12", a list
    // gives "data[1]". The length 6 in the "card\0x" case keeps the zero character and the x;
    // without it the string would end at "card", a valid name.
    const std::pair<Json, std::string> cases[] = {
        {nullptr, "Error: template failed"},
        {"text", "Error: template failed"},
        {{{"template", nullptr}}, "Error: template failed"},
        {{{"template", Json::array()}}, "Error: template failed"},
        {{{"template", ""}}, "Error: template failed"},
        {{{"template", ".."}}, "Error: template failed"},
        {{{"template", "../session.dat"}}, "Error: template failed"},
        {{{"template", "..\\session.dat"}}, "Error: template failed"},
        {{{"template", std::string("card\0x", 6)}}, "Error: template failed"},
        {{{"template", std::string(5000, 'x')}}, "Error: template failed"},
        {{{"assets", nullptr}}, "Error: missing assets data"},
        {{{"assets", 3}}, "Error: missing assets data"},
        {{{"assets", too_many}}, "Error: bad asset dataa/b.png"},
        {with_picture(12), "Error: bad asset data12"},
        {with_picture(Json::array({1})), "Error: bad asset data[1]"},
        {with_picture("host/"), "Error: bad asset datahost/"},
        {with_picture("host/.."), "Error: bad asset datahost/.."},
        {with_picture("host/..\\x.png"), "Error: bad asset datahost/..\\x.png"},
    };
    HouseAdStand stand;
    // Initializing before the snapshot puts the files that it writes into the allowed set. Taken
    // earlier, the snapshot would make them look like leftovers of a refused creative.
    stand.init();
    const std::set<std::string> before = stand.documents();
    for (const auto& [patch, info] : cases) {
        stand.server.offer({{"assets", patch}});
        EXPECT_EQ(stand.load(), info) << patch;
    }
    EXPECT_THAT(stand.documents(), Each(AnyOf(AnyOfArray(before), "xpcache/card")));
    // This looks at the server's full list, with uncut targets and the requests of init(), so a
    // picture fetched in any of the cases would show up.
    EXPECT_THAT(stand.server.requests(), Each(StartsWith("/morvik_xp.php")));
}

TEST(HouseAdLoading, TheEventCarriesTheServersExplanation) {
    HouseAdStand stand;
    stand.server.offer({{"success", false}, {"info", "no campaign"}});
    // The answer of load() is ignored here, because the explanation and the url travel in the
    // event and not in the reply.
    stand.load();
    EXPECT_EQ(stand.events.back().extras.details, "no campaign");

    stand.server.answer(slot, {"", 500});
    stand.load();
    EXPECT_THAT(stand.events.back().extras.url, Optional(EndsWith(slot)));
}

TEST(HouseAdLoading, FetchesOnlyWhatTheCacheLacksOrHoldsDamaged) {
    const std::string png = HouseAdServer::picture("cross_v3/close_button-hd.png");
    // A null in the last field means that the cached file is good enough. Versions 2 and "10" are
    // kept and 1.5 is fetched again; "10" has to be compared as a number, since as text it would
    // sort before "2".
    const struct {
        const char* file;
        std::string content;
        const char* fetched;
    } cases[] = {
        {"card", R"({"version": 2})", nullptr},
        {"card", R"({"version": "10"})", nullptr},
        {"card", R"({"version": 1.5})", "&tpl=card"},
        {"card", R"({"version": "new"})", "&tpl=card"},
        {"card", R"({"version": 2)", "&tpl=card"},
        {"card", "2", "&tpl=card"},
        {"cover-hd.png", png, nullptr},
        {"cover-hd.png", "", "/art/cover-hd.png"},
        {"cover-hd.png", "<html>", "/art/cover-hd.png"},
        {"cover-hd.png", png.substr(0, png.size() / 2), "/art/cover-hd.png"},
    };
    const TemporaryDirectory documents;
    // This temporary stand fills the shared cache and is gone at the end of the statement, before
    // the loop opens its own stands on the same directory.
    ASSERT_EQ(HouseAdStand({.setup = {.documents = documents.path()}}).load(), "loaded");
    for (const auto& [file, content, fetched] : cases) {
        SCOPED_TRACE(file + (" " + content.substr(0, 20)));
        HouseAdStand stand({.setup = {.documents = documents.path()}});
        stand.platform.files.write(std::string("xpcache/") + file, content);
        EXPECT_EQ(stand.load(), "loaded");

        std::vector<std::string> expected{slot, loaded_ping};
        // The one missing file is asked for after the slot and before the ping, hence the second
        // place in the list.
        if (fetched) expected.insert(expected.begin() + 1, fetched);
        EXPECT_EQ(stand.requests(), expected);
    }
}

TEST(HouseAdLoading, ACoarseScreenTakesThePicturesWithoutASuffix) {
    HouseAdStand stand({.setup = {.panel = {320, 480}}});
    ASSERT_TRUE(stand.show());
    EXPECT_THAT(stand.requests(), Contains("/art/cover.png"));
    EXPECT_THAT(stand.documents(), Contains("xpcache/cover.png"));
}

TEST(HouseAdLoading, ASecondLoadCancelsTheDownloadAndSilenceTimesOut) {
    HouseAdStand stand;
    stand.init();
    stand.patience = 500ms;
    stand.server.answer("/art/cover", {.body = "never", .fault = Fault::hang});
    const auto asked_for_cover = [&](int times) {
        return stand.wait_until([&] {
            return std::ranges::count(stand.server.requests(), "/art/cover-hd.png") == times;
        });
    };
    // The hook is loaded directly because load() first waits until no request is running, which
    // the hanging cover would prevent.
    stand.house_ads.load_interstitial(stand.hook);
    ASSERT_TRUE(asked_for_cover(1));
    stand.house_ads.load_interstitial(stand.hook);
    ASSERT_TRUE(asked_for_cover(2));
    stand.wait(Network::timeout + 1s);

    // Two loads were started but one event arrives: the cancelled one stays silent, and the second
    // reports the timeout.
    ASSERT_EQ(stand.events.size(), 1);
    EXPECT_EQ(stand.events[0].extras.info, "Timed out");
}

}  // namespace
}  // namespace zarvelo
