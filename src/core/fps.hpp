#pragma once

#include <array>

#include "platform/display/group.hpp"
#include "platform/text/text.hpp"

namespace zarvelo {

/// Shows the frame rate, and the lowest one of the last 30 frames.
class PerformanceOutput : public Group {
public:
    explicit PerformanceOutput(Group& parent);

    Text& framerate = placed(add<Text>("0", TextStyle{system_font_bold, 8, {1, 1, 0}}), {.x = 30});

private:
    void update();

    std::array<int, 30> samples_;
    std::size_t next_sample_ = 0;
    Millis previous_frame_{};
};

}  // namespace zarvelo
