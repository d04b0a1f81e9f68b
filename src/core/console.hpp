#pragma once

#include "platform/display/group.hpp"

namespace zarvelo {

/// What is absent stays as it was.
struct ConsoleOptions {
    /// Of the band at the bottom of the screen in which lines stay.
    std::optional<double> height;
    std::optional<Color> font_color;
    std::optional<double> font_size;
    /// From now on, every line also goes to the device's log.
    bool terminal = false;
};

/// A log on the screen, in front of everything, with its newest line at the bottom edge.
class Console {
public:
    explicit Console(Platform& platform) : platform_(platform) {}

    /// Begins with an empty screen.
    void start(const ConsoleOptions& options = {});
    void stop();
    bool enabled() const { return static_cast<bool>(group_); }

    /// Both do nothing unless the console is started.
    void print(std::string_view text, std::optional<Color> color = std::nullopt);
    /// Prints what is known about the device.
    void info();

private:
    void scroll(double height);

    Platform& platform_;
    std::optional<double> console_height_;
    Color font_color_{0, 1, 0};
    double font_size_ = 8;
    bool terminal_ = false;
    Weak<Group> group_;
};

}  // namespace zarvelo
