/*
 * Checks when the game asks its server for the remote configuration and which replies it accepts.
 * A local test server gives the answers and records the requests, while the fixture listens for
 * the event that announces a configuration. Each accepted reply adds one pair of switches to the
 * list, so its length also shows which replies were ignored. The waits give the requests time to
 * finish.
 */
#include "core/core.hpp"
#include "support/device.hpp"
#include "support/server.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RemoteConfiguration : testing::Test, TestDevice {
    RemoteConfiguration() {
        platform.events.listen<RemoteConfigEvent>(*this, [this](const RemoteConfigEvent& event) {
            // Runs for each event, so an unexpected status fails whichever test caused it.
            EXPECT_EQ(event.status, "refresh");
            heard.emplace_back(event.rateDialog, event.more_morvik_games);
        });
    }
    Settings settings(Build build) {
        // Only this host is replaced. The other hosts in the build stay, which the test with two
        // servers relies on.
        build.hosts.config = server.host();
        Settings settings = make_settings(build, platform);
        settings.network_mode = "http://";
        return settings;
    }

    TestServer server;
    std::vector<std::pair<bool, bool>> heard;
};

TEST_F(RemoteConfiguration, IsAskedForAtTheStart) {
    server.answer("morvik_rc", {R"({"success": true, "rd": "1"})"});
    // Written before the core is made, because the session is read during its start.
    platform.files.write("session.dat", R"({"coppa": false})");
    const Core core(platform, settings({Edition::play}));
    wait(100ms);
    EXPECT_THAT(server.requests(),
                ElementsAre("/c/morvik_rc.php?a=zarvelo&s=play&v=1.20&vs=1.20&b=1.0.0&as=1"));
    EXPECT_TRUE(core.morvik_settings.rateDialog);
    // The string "1" counts as true, and the switch that the reply does not mention stays false.
    EXPECT_THAT(heard, ElementsAre(std::pair(true, false)));
}

TEST_F(RemoteConfiguration, OnlyAGoodReplyCountsAndOnlyForTheKeysThatItHas) {
    Core core(platform, settings({}));
    wait(100ms);
    EXPECT_THAT(server.requests(), IsEmpty()) << "the shipped edition asked by itself";

    const std::string both = R"({"success": true, "rd": 1, "mg": "1"})";
    // The first six replies change nothing: success is false or absent, the body is no object or
    // no JSON, the status is 500, or the body breaks off. The last one has only "mg", so the other
    // switch keeps the true from the reply before it.
    for (const Answer& answer : {Answer{R"({"success": false, "rd": 1})"},
                                 {R"({"rd": 1})"},
                                 {"[true]"},
                                 {"<html>"},
                                 {both, 500},
                                 {.body = both, .fault = Answer::Fault::cut_short},
                                 {both},
                                 {R"({"success": true, "mg": 0})"}}) {
        server.answer("morvik_rc", answer);
        core.remote_config.get_config();
        wait(100ms);
    }
    EXPECT_THAT(heard, ElementsAre(std::pair(true, true), std::pair(true, false)));
}

TEST_F(RemoteConfiguration, ASecondRequestReplacesTheFirst) {
    server.answer("morvik_rc", {R"({"success": true})"});
    Core core(platform, settings({Edition::play}));
    // The start has already sent a request whose answer has not arrived yet. Only one of the two
    // may be announced.
    core.remote_config.get_config();
    wait(100ms);
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(RemoteConfiguration, ThePanelOfADebugBuildSwitchesToTheLocalServer) {
    TestServer local;
    // The two servers have different hosts, so a request counted by the local one cannot have gone
    // to the usual one.
    Core core(platform, settings({.debug = true, .hosts = {.local_config = local.host()}}));
    content().add<RemoteConfigPanel>(core, Point{160, 100});
    tap({160, 135});
    tap({160, 100});
    wait(100ms);
    EXPECT_EQ(local.requests().size(), 1);

    core.morvik_settings.debug = false;
    core.remote_config.set_mode(RemoteConfig::Mode::local);
    // Outside a debug build the local mode is not available, so the mode reads remote although
    // local was just set.
    EXPECT_EQ(core.remote_config.mode(), RemoteConfig::Mode::remote);
}

}  // namespace
}  // namespace zarvelo
