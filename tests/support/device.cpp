#include "support/device.hpp"

namespace zarvelo {
namespace {

Setup logging_to(Setup setup, const std::shared_ptr<std::vector<std::string>>& lines) {
    setup.log = [lines](std::string_view line) { lines->emplace_back(line); };
    return setup;
}

}  // namespace

TestDevice::TestDevice(Setup setup)
    : TestDevice(std::move(setup), std::make_shared<std::vector<std::string>>()) {}

TestDevice::TestDevice(Setup setup, Lines lines)
    : Headless(logging_to(std::move(setup), lines)), log_lines_(std::move(lines)) {}

TestDevice::~TestDevice() {
    platform.shut_down();
    if (!expects_errors) {
        EXPECT_THAT(errors(), testing::IsEmpty());
    }
    if (!expects_missing_assets) {
        EXPECT_THAT(platform.log.missing_assets(), testing::IsEmpty());
    }
}

void TestDevice::tap(Point position) {
    down(position);
    up(position);
}

void TestDevice::slide(Point from, Point to, int moves) {
    for (int i = 1; i <= moves; ++i) move(from + (to - from) * i / moves);
}

void TestDevice::drag(Point from, Point to, int moves) {
    down(from);
    slide(from, to, moves);
    up(to);
}

bool TestDevice::wait_until(const std::function<bool()>& done, Millis limit) {
    for (Millis waited{}; !done(); waited += frame_period) {
        if (reached(waited, limit)) return false;
        frame();
    }
    return true;
}

}  // namespace zarvelo
