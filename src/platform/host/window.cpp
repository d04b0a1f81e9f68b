/*
 * Runs the game in a desktop window against the real clock. Construction fits the setup to the
 * computer, opens the window and connects sound and web pages. `run` then loops: it sleeps until a
 * step is due, handles events, takes the due steps and draws once. While the platform is suspended
 * it only waits for events, one of which has to resume it or ask for an exit.
 */
#include "platform/host/window.hpp"

#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/audio/speaker.hpp"
#include "platform/host/pacer.hpp"
#include "platform/render/canvas.hpp"
#include "platform/sdl.hpp"

namespace zarvelo {
namespace {

constexpr int smallest_side = 160;

std::optional<Locale> preferred_locale() {
    // SDL lists the locales by preference, in one block that a single free releases. Only the
    // first is used.
    const sdl::Owned<SDL_Locale, SDL_free> first{SDL_GetPreferredLocales()};
    if (!first || !first->language) return std::nullopt;
    if (!first->country) return Locale::named(first->language);
    return Locale::named(fmt::format("{}_{}", first->language, first->country));
}

std::string default_documents() {
    const sdl::Owned<char, SDL_free> path{SDL_GetPrefPath("morvik", "zarvelo")};
    if (!path) throw std::runtime_error("there is no folder to keep the game's progress in");
    return path.get();
}

Setup on_this_computer(Setup setup) {
    if (setup.documents.empty()) setup.documents = default_documents();
    setup.device.locale = preferred_locale().value_or(setup.device.locale);
    setup.device.utc_offset = local_utc_offset();
    return setup;
}

Millis real_time() {
    // A steady clock, so that changing the computer's time neither stalls nor rushes the game.
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

Window::Window(Setup setup)
    : platform(on_this_computer(std::move(setup))),
      canvas_(platform.graphics.open_window(platform.device.app_name.c_str())),
      controls_(canvas_, platform.screen, platform.input) {
    // Lets the click that brings the window into focus count as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    SDL_SetWindowMinimumSize(canvas_.window(), smallest_side, smallest_side);
    set_icon();

    platform.files.commit_in_background = true;
    platform.audio.attach(open_speaker(platform.log));
    platform.events.listen<OpenUrl>(*this, [this](const OpenUrl& page) {
        if (SDL_OpenURL(page.url.c_str()) == 0) return;
        platform.log.print(fmt::format("Cannot open {}: {}", page.url, SDL_GetError()));
    });
}

int Window::run() {
    Pacer pacer;
    while (!platform.exit_status) {
        SDL_Event event;
        if (platform.suspended) {
            if (SDL_WaitEvent(&event)) handle(event);
            continue;
        }
        // After a long suspension this wait is negative and ends at once. `steps_due` then starts
        // afresh from now instead of catching up.
        std::this_thread::sleep_for(pacer.next() - real_time());
        while (SDL_PollEvent(&event)) handle(event);
        for (int due = pacer.steps_due(real_time()); due > 0 && !platform.exit_status; --due) {
            platform.step();
        }
        // An event or a step may have suspended the platform since the check above.
        if (!platform.suspended) platform.graphics.draw();
    }
    return *platform.exit_status;
}

void Window::set_icon() {
    const auto path = platform.files.path("icon.png", Directory::resources);
    // A path that is not found becomes an empty one, which fails to load and so is logged in the
    // same way as an unreadable image.
    if (const sdl::Surface icon{IMG_Load(path.value_or("").c_str())}) {
        SDL_SetWindowIcon(canvas_.window(), icon.get());
    } else {
        platform.log.missing_asset("icon.png");
    }
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return platform.request_exit();
    if (event.type != SDL_WINDOWEVENT) return controls_.handle(event);

    switch (event.window.event) {
    // Losing focus ends the touch but does not suspend the game.
    case SDL_WINDOWEVENT_FOCUS_LOST: return controls_.cancel_touch();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: controls_.cancel_touch(); return platform.suspend();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return platform.resume();
    }
}

}  // namespace zarvelo
