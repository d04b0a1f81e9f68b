/*
 * Turns the command line into a Setup, runs the game in a window, and reports an exception as a
 * failed exit.
 */
#include <fmt/core.h>

#include "app/app.hpp"
#include "app/device_options.hpp"
#include "platform/host/window.hpp"

int main(int argc, char** argv) try {
    using namespace zarvelo;

    Setup setup;
    CLI::App command{"Zarvelo: run your own dental practice"};
    add_device_options(command, setup);
    CLI11_PARSE(command, argc, argv);

    Window window(std::move(setup));
    // Declared after the window, so it is destroyed first, while the platform that its destructor
    // shuts down still exists.
    const App app(window.platform, make_settings(configured_build(), window.platform));
    return window.run();
} catch (const std::exception& error) {
    fmt::print(stderr, "zarvelo: {}\n", error.what());
    return EXIT_FAILURE;
}
