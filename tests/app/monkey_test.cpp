// A monkey and the scripted players take turns at the whole game. For a long run, or another one:
//
//     MONKEY_PATIENTS=200 MONKEY_SEED=7 build/sanitize/test-app --gtest_filter='*Monkey*'

#include "support/monkey.hpp"

#include <fmt/core.h>

#include "app/maker_server.hpp"
#include "core/database.hpp"
#include "support/apple_player.hpp"
#include "support/bubble_player.hpp"
#include "support/rescue.hpp"
#include "support/star_audit.hpp"
#include "support/sweet_player.hpp"

namespace zarvelo {
namespace {

int from_environment(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : usual;
}

/// A game that can be snatched from a scripted player between any two frames.
class SharedGame : public TestGame {
public:
    using TestGame::TestGame;

    /// Lets `play` run for at most `time`. The finger stays as it was.
    void lend(Millis time, const Callback& play) {
        snatch_at_ = platform.clock.now() + time;
        try {
            play();
        } catch (const Snatched&) {
        }
        snatch_at_.reset();
    }

    void frame() override {
        TestGame::frame();
        // Once a second it is drawn, as the child would see it.
        if (++frames_ % 60 == 0) platform.graphics.draw();
        if (snatch_at_ && platform.clock.now() >= *snatch_at_) throw Snatched{};
    }

private:
    struct Snatched {};

    std::optional<Millis> snatch_at_;
    std::int64_t frames_ = 0;
};

Live least_of(const Live& a, const Live& b) {
    return {std::min(a.nodes, b.nodes),   std::min(a.timers, b.timers),
            std::min(a.tweens, b.tweens), std::min(a.listeners, b.listeners),
            std::min(a.bodies, b.bodies), std::min(a.channels, b.channels)};
}

GameSetup with_stars(GameSetup options, const TemporaryDirectory& documents) {
    Files("", documents.path()).write(StarStore::FILENAME, R"({"coins": 8})");
    options.setup.documents = documents.path();
    return options;
}

/// One run of the game, and all who play it.
class Playtime {
    TemporaryDirectory documents_;

public:
    explicit Playtime(const GameSetup& options)
        : game(with_stars(options, documents_)),
          random_(*options.setup.seed),
          monkey_(game, random_.between(1, 1 << 30)) {}

    SharedGame game;

    bool can_pay() const { return game.practice.lib_coins.get_coins() >= Practice::highest_price; }

    /// From the reception or the menu back to the reception.
    void see_patient(std::optional<Disease> wanted) {
        monkey_turn(true, 8s);
        return_to_reception(player_);
        player_.admit(wanted.value_or(*game.practice.disease));
        for (int turns = random_.between(3, 14); turns > 0 && case_of(game.scene_name()); --turns) {
            take_turn();
        }
        const bool to_the_end = random_.between(1, 3) > 1;
        while (to_the_end && in_treatment()) treat();
        return_to_reception(player_);
        game.sounds.clear();
    }

    /// What is alive at a reception that is always the same: one patient, and no gift.
    Live census() {
        Platform& platform = game.platform;
        game.enter("menu");
        database::setGift(game.core, platform.clock.date());
        static_cast<Appointments&>(game.practice) = {};
        game.core.showRateDialog = false;
        const Random chance = std::exchange(platform.random, Random{});
        game.enter("reception");
        platform.random = chance;

        LibAds& lib_ads = game.practice.lib_ads;
        // Patients fidget, so each count is the least that it comes to in a while.
        Live least = game.live();
        for (int i = 0; i < 160; ++i) {
            game.wait(250ms);
            // Whether the next advert is being waited for depends on how the last one went.
            for (const AdUnit unit : ads::all_units) lib_ads.set_preload_timer(unit, {});
            least = least_of(least, game.live());
        }
        for (const AdUnit unit : ads::all_units) lib_ads.set_preload_timer(unit, 1s);
        return least;
    }

private:
    bool in_treatment() const {
        return dynamic_cast<const TreatmentScene*>(game.platform.scenes.view()) != nullptr;
    }

    Millis up_to(Millis time) { return random_.real() * time; }

    void monkey_turn(bool may_leave, Millis longest) {
        may_leave ? monkey_.play(up_to(longest)) : monkey_.fumble(up_to(longest));
        // It has answered "Yes", which the headless host leaves to its user.
        EXPECT_EQ(std::exchange(game.platform.exit_status, {}).value_or(0), 0);
    }

    /// A monkey that may leave soon does, so mostly it may not.
    void take_turn() {
        const Weak<Group> scene = *game.platform.scenes.view();
        if (random_.between(1, 3) > 1) {
            game.lend(up_to(25s), [this] { in_treatment() ? treat() : play_minigame(); });
        }
        if (!scene) return;
        monkey_turn(random_.between(1, 10) == 1, 10s);
        wait_out_exit();
    }

    void wait_out_exit() {
        game.wait(1500ms);
        if (in_treatment() && !game.scene<TreatmentScene>().next_button.button.isEnabled) {
            const Weak<Group> room = *game.platform.scenes.view();
            player_.wait_for("the next scene", [&] { return !room; });
        }
    }

    void treat() {
        finish_room(player_);
        player_.press_next(std::string(game.scene<TreatmentScene>().next_button.params.next_scene));
    }

    void play_minigame() {
        switch (minigame_number(*game.practice.disease)) {
        case 1: return play_with<ApplePlayer>();
        case 2: return play_with<BubblePlayer>();
        default: return play_with<SweetPlayer>();
        }
    }

    template <class MinigamePlayer>
    void play_with() {
        using enum Minigame::Phase;
        const Minigame& scene = game.scene<Minigame>();
        player_.wait_for("a level to begin or end", [&] {
            return scene.phase() == playing || scene.phase() == run_over ||
                   scene.next_level.isEnabled;
        });
        if (scene.phase() == run_over) return;

        MinigamePlayer child(game);
        if (scene.phase() == level_end) child.next_level();
        if (random_.between(1, 3) > 1) {
            while (child.try_level()) child.next_level();
        } else {
            child.lose_run();
        }
        if (can_pay() && random_.between(1, 2) == 1) child.pay_for_replay();
    }

    Random random_;
    Monkey monkey_;
    Player player_{game};
    StarAudit audit_{game};
};

struct Variant {
    const char* name;
    Panel panel;
    Edition edition = Edition::vestrano;
    bool online = false;
    bool debug = false;
};

void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.name;
}

const Variant variants[] = {
    {.name = "phone"},
    {.name = "tall_phone", .panel = tall_phone},
    {.name = "tablet_offline", .panel = tablet, .edition = Edition::play},
    {.name = "tall_phone_online", .panel = tall_phone, .edition = Edition::play, .online = true},
    {.name = "small_phone_debug",
     .panel = {320, 480},
     .edition = Edition::play,
     .online = true,
     .debug = true},
};

using MonkeyPlay = testing::TestWithParam<Variant>;

TEST_P(MonkeyPlay, BreaksNothingAndLeavesNothingBehind) {
    const Variant& variant = GetParam();
    const int patients = from_environment("MONKEY_PATIENTS", rooms.size());
    const int seed = from_environment("MONKEY_SEED", 1);
    const MakerServer server;
    const GameSetup options{.setup = {.panel = variant.panel, .seed = seed},
                            .build = {.edition = variant.edition, .debug = variant.debug}};
    Playtime playtime(variant.online ? server.serving(options) : options);
    TestGame& game = playtime.game;

    Live after_one{};
    for (int patient = 0; patient < patients && !HasFailure(); ++patient) {
        SCOPED_TRACE(fmt::format("seed {}, patient {}", seed, patient + 1));
        // One of each case, the dearest first; then whoever comes.
        const bool chosen = patient < std::ssize(rooms) && (patient >= 3 || playtime.can_pay());
        EXPECT_NO_THROW(playtime.see_patient(
            chosen ? std::optional(rooms[rooms.size() - 1 - patient].disease) : std::nullopt));
        EXPECT_THAT(game.errors(), testing::IsEmpty());
        if (HasFailure()) break;
        if (patient == 0) {
            after_one = playtime.census();
        } else if ((patient + 1) % 25 == 0 || patient + 1 == patients) {
            EXPECT_EQ(playtime.census(), after_one);
        }
    }
    if (variant.online) {
        EXPECT_THAT(server.requests(), testing::Contains(testing::HasSubstr("&cn=displayed")));
        EXPECT_THAT(server.requests(), testing::Contains(testing::HasSubstr("&action=open")));
    }

    const std::string shot =
        fmt::format("{}monkey_{}_{}.png", testing::TempDir(), variant.name, seed);
    if (HasFailure() && game.shot(shot)) fmt::print("the last screen is in {}\n", shot);
    fmt::print("played for {:.2f} hours of game time\n", game.platform.clock.now() / 1h);
}

INSTANTIATE_TEST_SUITE_P(WholeGame, MonkeyPlay, testing::ValuesIn(variants),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zarvelo
