/*
 * Samples heap and texture sizes into two gauges and reports them as a log line or as live text in
 * a bar. Both ways go through measure(), which updates the current, highest and lowest values. The
 * bar samples on each frame, while its texts read the gauges by reference. It borrows the frame
 * meter and hands it back to the stage before it is removed.
 */
#include "core/utils/memory_meter.hpp"

#include <fmt/core.h>

#include "core/fps.hpp"
#include "platform/platform.hpp"

namespace zarvelo {

void MemoryMeter::Gauge::note(double value) {
    now = value;
    // `high` starts at 0 and `low` at infinity, so a first sample above 0 sets both.
    high = std::max(high, value);
    low = std::min(low, value);
}

void MemoryMeter::measure() {
    memory.note(static_cast<double>(heap_bytes()) / 1024 / 1000);
    textures.note(static_cast<double>(platform_.graphics.texture_bytes()) / 1'000'000);
}

std::string MemoryMeter::memUsage(std::string_view prefix) {
    measure();
    std::string line = fmt::format("{}| MEM: {:.8f} - high: {:.8f} | TEX: {:.6f} - high: {:.6f} |",
                                   prefix, memory.now, memory.high, textures.now, textures.high);
    platform_.log.print(line);
    return line;
}

void MemoryMeter::monitorMem(bool stop) {
    if (stop) return monitor_.cancel();
    monitor_ = platform_.events.listen<Frame>(*this, [this](const Frame&) { memUsage(); });
}

void MemoryMeter::displayMemUsage(bool stop) {
    // An existing bar is taken down even when one is asked for, so repeated calls leave a single
    // bar.
    if (bar_) {
        // The frame meter outlives the bar, with its samples, for the next bar to show again.
        if (frame_meter_ && frame_meter_->parent() == bar_.get()) {
            platform_.stage.content().insert(*frame_meter_);
            frame_meter_->visible = false;
        }
        bar_->remove();
    }
    if (stop) return;

    const Screen& screen = platform_.screen;
    auto& bar = platform_.stage.content().add<Group>();
    // add_row hangs its texts into bar_, so this has to be set before the rows are added.
    bar_ = bar;
    bar.set_position({screen.left(), screen.top()});
    bar.add<Rect>(Size{screen.width(), 26}, Color{0, 0, 0, 0.5})
        .set_reference_point(reference_point::top_left);
    platform_.events.listen<Frame>(bar, [this](const Frame&) { measure(); });
    add_row("MEM: ", memory, 7);
    add_row("TEX: ", textures, 19);
    PerformanceOutput& meter = frame_meter();
    meter.visible = true;
    bar.insert(placed(meter, {.x = 210, .y = 13}));
}

void MemoryMeter::add_row(std::string_view label, const Gauge& gauge, double y) {
    const auto add_figure = [&](std::string_view caption, const double& value, double x) {
        const TextStyle style{.font = system_font_bold, .size = 8, .color = {0, 1, 0}};
        auto& text = placed(bar_->add<Text>("", style), {.x = x, .y = y, .anchor_x = 0});
        // The caption is a view and the value a reference, both used for as long as the text
        // lives. Pass a literal and a gauge of this meter, not temporaries.
        platform_.events.listen<Frame>(text, [&text, caption, &value](const Frame&) {
            text.set_text(fmt::format("{}{:.8f}", caption, value));
        });
    };
    add_figure(label, gauge.now, 4);
    add_figure("high: ", gauge.high, 98);
}

PerformanceOutput& MemoryMeter::frame_meter() {
    if (!frame_meter_) frame_meter_ = platform_.stage.content().add<PerformanceOutput>();
    return *frame_meter_;
}

}  // namespace zarvelo
