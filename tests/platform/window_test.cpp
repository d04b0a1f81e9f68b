/*
 * Checks that a pacer gives the same number of steps at different frame rates, and that an SDL
 * window turns raw events into Touch and Key events. The fixture opens a hidden window and writes
 * what its listeners receive into `heard` as text. A test queues SDL events through play(), which
 * runs the window's loop until a timer or a quit event ends it, and then compares `heard` with
 * what it expects.
 */
#include "platform/host/window.hpp"

#include <thread>

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/host/pacer.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;

TEST(Pacer, StepsSixtyTimesASecondOnAnyDisplayAndDoesNotCatchUpAfterAStall) {
    for (const int rate : {24, 50, 60, 75, 144}) {
        Pacer pacer;
        int steps = 0;
        // Both ends count, so 24 Hz makes 241 calls and 144 Hz makes 1441, yet both give 601
        // steps: 600 for ten seconds and one for the first instant.
        for (int frame = 0; frame <= 10 * rate; ++frame) {
            steps += pacer.steps_due(1h + frame * Millis{1s} / rate);
        }
        EXPECT_EQ(steps, 601) << rate << " Hz";
        EXPECT_EQ(pacer.steps_due(1h + 11s), 1);
    }
}

/// A real window that nobody sees, of 320 x 480 pixels, fed with made-up events.
struct InAWindow : testing::Test {
    static zarvelo::Setup unseen(const std::string& documents) {
        // Override priority beats the environment variables. The hints must be set before SDL's
        // video and audio start, so they are set while the argument of Window is being made.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return {.panel = {320, 480}, .documents = documents};
    }

    InAWindow() {
        Events& events = window.platform.events;
        events.listen<Touch>(window, [this](const Touch& touch) {
            // Indexed by the number of the phase, so the order must match Touch::Phase.
            constexpr const char* phases[] = {"began", "moved", "ended", "cancelled"};
            heard.push_back(fmt::format("{} {:.0f} {:.0f}", phases[static_cast<int>(touch.phase)],
                                        touch.position.x, touch.position.y));
        });
        events.listen<Key>(window, [this](const Key& key) { heard.push_back(key.name); });
    }

    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 device = 0) {
        if (type == SDL_MOUSEMOTION) return {.motion = {.type = type, .x = x, .y = y}};
        return {
            .button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    }
    static SDL_Event finger(Uint32 type, int id, float x, float y) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    }
    static SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
        return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
    }
    static SDL_Event change(Uint8 what) {
        return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
    }

    int play(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        window.platform.timers.after(window, 50ms, [this] { window.platform.request_exit(7); });
        return window.run();
    }

    TemporaryDirectory documents;
    Window window{unseen(documents.path())};
    std::vector<std::string> heard;
};

TEST_F(InAWindow, TheMouseIsAFingerThatStaysOnTheGlassAndEscapeIsBack) {
    // The move before the press is not heard, the release at 900 is held to the width of 320, and
    // the repeated Escape and F1 give nothing.
    EXPECT_EQ(7, play({mouse(SDL_MOUSEMOTION, 1, 1), mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
                       mouse(SDL_MOUSEMOTION, 30, 40), mouse(SDL_MOUSEBUTTONUP, 900, 40),
                       key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_F1), key(SDLK_q)}));
    EXPECT_THAT(heard, ElementsAre("began 10 20", "moved 30 40", "ended 320 40", "back", "q"));
}

TEST_F(InAWindow, OneFingerPlaysUntilTheWindowIsLost) {
    // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch; it is dropped, or the
    // touch would begin twice. Finger positions are fractions of the window: 0.25 of 320 x 480 is
    // 80, 120.
    play({mouse(SDL_MOUSEBUTTONDOWN, 160, 240, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERDOWN, 1, 0.5, 0.5), finger(SDL_FINGERDOWN, 2, 0.1, 0.1),
          finger(SDL_FINGERUP, 2, 0.1, 0.1), change(SDL_WINDOWEVENT_FOCUS_LOST),
          finger(SDL_FINGERMOTION, 1, 0.6, 0.6), finger(SDL_FINGERDOWN, 3, 0.25, 0.25)});
    EXPECT_THAT(heard, ElementsAre("began 160 240", "cancelled 160 240", "began 80 120"));
}

TEST_F(InAWindow, NothingRunsWhileMinimisedAndClosingStillExits) {
    const std::jthread closer([] {
        std::this_thread::sleep_for(200ms);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    // The timer in play() does not fire while the clock stands at 0, so the run ends with the 0 of
    // the quit event and not with 7.
    EXPECT_EQ(play({change(SDL_WINDOWEVENT_MINIMIZED)}), 0);
    EXPECT_EQ(window.platform.clock.now(), 0ms);
}

}  // namespace
}  // namespace zarvelo
