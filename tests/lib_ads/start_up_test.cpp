#include "support/game.hpp"
#include "support/server.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Result = LibAdsV2Event::Result;
using Info = LibAdsV2Event::Info;

TEST(ShippedEdition, OnlySaysThatAdsAreOff) {
    TestServer server;
    TestGame game({.build = {.hosts = {.ads = server.host()}},
                   .adjust = [](Settings& settings) { settings.network_mode = "http://"; }});
    std::vector<LibAdsV2Event> heard;
    game.platform.events.listen<LibAdsV2Event>(game, [&](auto event) { heard.push_back(event); });
    LibAds& lib_ads = game.practice.lib_ads;

    game.wait(4s);
    EXPECT_THAT(heard, IsEmpty());
    game.wait(60s);
    game.away(2h);
    game.wait(60s);

    EXPECT_FALSE(lib_ads.show_interstitial("new_customer"));
    EXPECT_FALSE(lib_ads.is_video_ready());
    lib_ads.hide_banner();
    EXPECT_FALSE(lib_ads.show_banner());
    EXPECT_TRUE(lib_ads.keep_banner_hidden);

    EXPECT_THAT(heard, ElementsAre(LibAdsV2Event{Result::ads_disabled, Info::ads_disabled}));
    EXPECT_THAT(server.requests(), IsEmpty());
    for (const char* file : {"lib_ads_data.json", "lib_ads_settings.json", "adid.json"}) {
        EXPECT_FALSE(game.platform.files.exists(file)) << file;
    }
}

}  // namespace
}  // namespace zarvelo
