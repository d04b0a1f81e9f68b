#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "platform/lifetime.hpp"

namespace zarvelo {

class Group;
class PerformanceOutput;
struct Platform;

/// Watches the heap and the textures, in megabytes, for a developer.
class MemoryMeter : public Owner {
public:
    struct Gauge {
        double now = 0;
        double high = 0;
        double low = std::numeric_limits<double>::infinity();

        void note(double value);
    };

    explicit MemoryMeter(Platform& platform) : platform_(platform) {}

    /// Measures, and prints the line that it returns.
    std::string memUsage(std::string_view prefix = {});
    /// Does so on every frame.
    void monitorMem(bool stop = false);
    /// Shows the figures and the frame rate in a bar at the top of the screen.
    void displayMemUsage(bool stop = false);

    /// The run's one frame meter. It lies on the stage until it is given another parent, and lies
    /// there hidden once the bar that showed it goes.
    PerformanceOutput& frame_meter();

    Gauge memory, textures;

private:
    void measure();
    void add_row(std::string_view label, const Gauge& gauge, double y);

    Platform& platform_;
    Handle monitor_;
    Weak<Group> bar_;
    Weak<PerformanceOutput> frame_meter_;
};

}  // namespace zarvelo
