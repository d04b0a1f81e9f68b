#include "core/fps.hpp"

#include <fmt/core.h>

#include "platform/platform.hpp"

namespace zarvelo {

PerformanceOutput::PerformanceOutput(Group& parent) : Group(parent) {
    samples_.fill(10000);
    platform().events.listen<Frame>(*this, [this](const Frame&) { update(); });
}

void PerformanceOutput::update() {
    const Millis now = platform().clock.real_time();
    const Millis frame_time = now - std::exchange(previous_frame_, now);
    // Steps that catch up with the display follow each other at once.
    if (frame_time < 1ms) return;

    // The fraction keeps an exact sixtieth of a second from reading as 59.
    const int rate = static_cast<int>(1s / frame_time + 1e-6);
    samples_[next_sample_++ % samples_.size()] = rate;
    framerate.set_text(fmt::format("FPS: {} (min: {})", rate, std::ranges::min(samples_)));
}

}  // namespace zarvelo
