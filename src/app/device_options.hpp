#pragma once

#include <CLI/CLI.hpp>

#include "platform/platform.hpp"

namespace zarvelo {

/// The options that describe the device, for the game and its tools alike. They write to `setup`.
inline void add_device_options(CLI::App& command, Setup& setup) {
    const auto set_screen = [&setup](const std::pair<int, int>& pixels) {
        std::tie(setup.panel.width, setup.panel.height) = pixels;
    };
    command.add_option_function<std::pair<int, int>>("--screen", set_screen)
        ->description("The device's screen in pixels; 640x1136 by default")
        ->option_text("WxH")
        ->delimiter('x')
        ->check(CLI::Range(64, 4096));
    command.add_flag("--simulator", setup.device.simulator, "Be the simulator, not a real device");
    command.add_option("--documents", setup.documents, "Where progress is kept")
        ->option_text("DIR");
}

}  // namespace zarvelo
