/*
 * Lets another program play the game through standard input and output. The options are parsed
 * first, then host, app and driver are built on one another, and from there on each line read gets
 * one line back until the input ends.
 */
#include <iostream>

#include <fmt/core.h>

#include "app/device_options.hpp"
#include "drive/driver.hpp"

namespace zarvelo {
namespace {

struct Options {
    Setup setup;
    Build build = configured_build();
    std::optional<std::string> server;
};

// The callbacks keep a reference to `setup` and run during parsing, so it has to live at least
// that long.
void add_world_options(CLI::App& command, Setup& setup) {
    command.add_option("--seed", setup.seed, "Replaces the start-up seed; 1 by default");
    command.add_option_function<std::uint32_t>(
        "--now", [&](std::uint32_t now) { setup.launch_date = Date{std::chrono::seconds{now}}; },
        "The wall clock at launch, in seconds since the epoch");
    command.add_option_function<std::string>(
        "--locale", [&](const std::string& id) { setup.device.locale = Locale::named(id); },
        "Such as fr_FR");

    const auto set_insets = [&setup](const std::pair<int, int>& pixels) {
        // The first number is the top: "40,20" sets a top inset of 40 and a bottom one of 20.
        std::tie(setup.panel.inset_top, setup.panel.inset_bottom) = pixels;
    };
    command.add_option_function<std::pair<int, int>>("--insets", set_insets)
        ->description("The safe area's insets, in pixels")
        ->option_text("TOP,BOTTOM")
        ->delimiter(',')
        ->check(CLI::NonNegativeNumber);
}

void add_build_options(CLI::App& command, Options& options) {
    const auto set_edition = [&options](const std::string& name) {
        const auto edition = edition_named(name);
        // A parse error of CLI11's own, so CLI11_PARSE reports it like any other bad option.
        if (!edition) throw CLI::ValidationError("--edition", "no edition is called " + name);
        options.build.edition = *edition;
    };
    command.add_option_function<std::string>("--edition", set_edition, "The store's edition");
    command.add_flag("--debug", options.build.debug, "Be a debug build");
    command.add_option("--server", options.server, "Stands for every server, over plain HTTP")
        ->option_text("HOST:PORT");
}

// Takes the options by value, so replacing the hosts leaves the caller's as they were. The hosts
// must be set before make_settings() reads the build, and the plain HTTP mode after it, on the
// result.
Settings settings_for(Options options, const Platform& platform) {
    if (const auto& host = options.server)
        options.build.hosts = {*host, *host, *host, *host, *host};
    Settings settings = make_settings(options.build, platform);
    if (options.server) settings.network_mode = "http://";
    return settings;
}

}  // namespace
}  // namespace zarvelo

int main(int argc, char** argv) try {
    using namespace zarvelo;

    Options options;
    CLI::App command{"Plays Zarvelo without a window: a command a line in, a line of JSON out"};
    command.footer(Driver::usage);
    add_device_options(command, options.setup);
    add_world_options(command, options.setup);
    add_build_options(command, options);
    // Returns from main on a bad option or a call for help, before any game is built.
    CLI11_PARSE(command, argc, argv);

    // The order matters: the app takes the host's platform, the driver refers to both, and
    // destruction runs the other way round.
    Headless host(options.setup);
    App app(host.platform, settings_for(options, host.platform));
    Driver driver(host, app);
    for (std::string line; std::getline(std::cin, line);) {
        // The flush of std::endl is needed, as the other side may wait for this answer before it
        // sends its next command.
        std::cout << driver.answer(line) << std::endl;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "zarvelo-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
