/*
 * Draws a log on the screen as lines of text in one group, which start adds to the stage and stop
 * removes. The group is held weakly, so enabled turns false once it is gone, and print then does
 * nothing. print adds a line at the bottom edge, and scroll lifts all lines and drops those that
 * have left the band.
 */
#include "core/console.hpp"

#include <fmt/core.h>

#include "platform/platform.hpp"
#include "platform/text/text.hpp"

namespace zarvelo {

void Console::start(const ConsoleOptions& options) {
    if (options.height) console_height_ = options.height;
    font_color_ = options.font_color.value_or(font_color_);
    font_size_ = options.font_size.value_or(font_size_);
    // Once on, this stays on: a later start with terminal false does not end it.
    terminal_ |= options.terminal;

    stop();
    group_ = platform_.stage.content().add<Group>();
    group_->name = "console";
}

void Console::stop() {
    if (group_) group_->remove();
}

void Console::print(std::string_view text, std::optional<Color> color) {
    if (!enabled()) return;
    if (terminal_) {
        const auto time = platform_.clock.date().time_since_epoch().count();
        platform_.log.print(fmt::format("> ({}): {}", time, text));
    }

    const Screen& screen = platform_.screen;
    auto& line =
        group_->add<Text>(fmt::format("> {}", text), TextStyle{.font = system_font_bold,
                                                               .size = font_size_,
                                                               .color = color.value_or(font_color_),
                                                               .width = screen.width()});
    line.set({.x = screen.left(), .y = screen.bottom(), .anchor_x = 0, .anchor_y = 0});
    // The new line was placed at the bottom edge itself, so it moves up by its own height together
    // with the older ones.
    scroll(line.height);
    group_->to_front();
}

void Console::scroll(double height) {
    const Screen& screen = platform_.screen;
    for (const auto& line : group_->children()) line->y -= height;

    // With the bottom at 480 and a height of 100, the band begins at 380: a line at 375 goes, one
    // at 380 stays.
    const double band_top = screen.bottom() - console_height_.value_or(screen.height());
    while (!group_->children().empty() && group_->children().front()->y < band_top) {
        group_->children().front()->remove();
    }
}

void Console::info() {
    print("-- SYS INFO ---------------------------------------------");
    for (const auto& [key, value] : list_facts(platform_.device, platform_.screen.panel())) {
        print(fmt::format("{}: {}", key, value));
    }
    print(fmt::format("texture_memory: {}", platform_.graphics.texture_bytes()));
    print("---------------------------------------------------------");
}

}  // namespace zarvelo
