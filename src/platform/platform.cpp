#include "platform/platform.hpp"

#include <cstdlib>

#include <fmt/core.h>
#include <malloc.h>

#include "platform/device/reminder_file.hpp"

namespace zarvelo {
namespace {

/// Pictures are big, and come and go with the scenes. Left to itself, the allocator would keep
/// their memory: on its heap, in the holes that freed ones leave, and in an arena for each thread
/// that ever decoded one. With fixed limits and a single arena, it goes back to the system.
void keep_memory_returnable() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

Platform::Platform(Setup host_setup)
    : setup(std::move(host_setup)),
      log(setup.log),
      clock(setup.launch_date),
      random(setup.seed.value_or(0)),
      screen(setup.panel),
      files(setup.resources, setup.documents),
      events([this](const UnhandledError& error) {
          log.print(fmt::format("Unhandled error ({}): {}", error.stack_trace, error.message));
          request_exit(EXIT_FAILURE);
      }),
      timers(clock, events),
      tweens(clock, events),
      system(events),
      plugins(setup.plugins),
      audio(files, events, log),
      network(files, clock, events),
      images(files, screen, log),
      fonts(files, log),
      graphics(*this),
      stage(*this),
      input(stage, events),
      scenes(*this) {
    keep_memory_returnable();
    if (!plugins.find<ReminderPlugin>()) {
        plugins.add<ReminderPlugin>(ReminderPlugin::name,
                                    std::make_shared<ReminderFile>(files, clock, timers));
    }
}

Platform::~Platform() {
    shut_down();
}

void Platform::step() {
    if (suspended || shut_down_) return;
    if (!std::exchange(started_, true)) events.dispatch(SystemEvent{SystemEvent::Type::start});

    // Input belongs to the time between two frames: what it starts already moves in this one.
    input.step();
    clock.step();
    timers.step();
    tweens.step();
    physics.step();
    events.dispatch(Frame{clock.now()});
    audio.step();
    network.step();

    events.sweep();
    stage.sweep();
}

void Platform::suspend() {
    if (std::exchange(suspended, true)) return;
    audio.set_suspended(true);
    input.step();
    input.cancel_touch();
    events.dispatch(SystemEvent{SystemEvent::Type::suspend});
}

void Platform::resume() {
    if (!std::exchange(suspended, false)) return;
    audio.set_suspended(false);
    events.dispatch(SystemEvent{SystemEvent::Type::resume});
}

void Platform::shut_down() {
    if (std::exchange(shut_down_, true)) return;
    events.dispatch(SystemEvent{SystemEvent::Type::exit});
    stage.content().clear();
    stage.system().clear();
    stage.sweep();
    audio.unload_all();
}

}  // namespace zarvelo
