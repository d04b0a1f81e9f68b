#pragma once

#include <gmock/gmock.h>

#include "platform/host/headless.hpp"

namespace zarvelo {

/// The headless host for a test. It keeps the log, and fails the test on an unhandled error or a
/// missing asset that the test did not expect.
class TestDevice : public Headless {
public:
    explicit TestDevice(Setup setup = {});
    ~TestDevice() override;

    bool expects_errors = false;
    bool expects_missing_assets = false;

    const std::vector<std::string>& log_lines() const { return *log_lines_; }
    Group& content() { return platform.stage.content(); }

    void tap(Point position);
    /// Moves the finger, which is down, in a straight line, one move a frame.
    void slide(Point from, Point to, int moves);
    void drag(Point from, Point to, int moves = 10);
    /// Runs frames until `done` holds. False when it still does not after `limit`.
    [[nodiscard]] bool wait_until(const std::function<bool()>& done, Millis limit = 30s);

private:
    using Lines = std::shared_ptr<std::vector<std::string>>;
    TestDevice(Setup setup, Lines lines);

    Lines log_lines_;
};

}  // namespace zarvelo
