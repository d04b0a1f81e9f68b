/*
 * Supplies the clock and memory readings, and runs a measurement in a forked child. The child
 * writes its figures to a temporary file as JSON and reports success by its exit status; the
 * parent waits and reads them back.
 */
#include "bench/meters.hpp"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/locations.hpp"

namespace zarvelo::bench {
namespace {

double status_figure(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The system gives kilobytes, so a line of 204800 kB yields 200. stod skips the blanks and
        // stops at the unit.
        if (line.starts_with(name)) return std::stod(line.substr(name.size())) / 1024;
    }
    throw std::runtime_error("the system does not tell how much memory is in use");
}

int report(const std::function<Figures()>& measure, const std::string& path) try {
    // The stream is a temporary, so the file is closed and complete by the end of this statement.
    std::ofstream(path) << nlohmann::json(measure());
    // The players check the game as they go, and have printed what was wrong.
    return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}

}  // namespace

Millis Stopwatch::now() const {
    timespec time{};
    clock_gettime(clock_, &time);
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

double memory() {
    return status_figure("VmRSS:");
}

double peak_memory() {
    return status_figure("VmHWM:");
}

Figures in_new_process(const std::function<Figures()>& measure) {
    const TemporaryDirectory folder;
    const std::string path = folder.path() + "/figures.json";
    // Text still in the buffers would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    // _exit leaves without unwinding, so the child does not destroy `folder`, which the parent
    // still needs.
    if (child == 0) _exit(report(measure, path));

    int status = 0;
    // A status other than 0 covers both a failed exit and death by a signal.
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) {
        throw std::runtime_error("the measurement failed");
    }
    return nlohmann::json::parse(std::ifstream(path)).get<Figures>();
}

}  // namespace zarvelo::bench
