/*
 * Declares a column of developer buttons that act on a borrowed ad core.
 */
#pragma once

#include "platform/widgets/push_button.hpp"

namespace zarvelo {
class LibAds;
}

namespace zarvelo::ads {

/// A developer's buttons for the ad core.
class DebugPanel : public Group {
public:
    DebugPanel(Group& parent, LibAds& lib_ads);

private:
    PushButton& add_button(const std::string& label, Callback action);
    void add_gap() { next_y_ += 10; }

    void add_banner_buttons();
    void add_video_buttons();
    void add_state_buttons();

    LibAds& lib_ads_;
    // Where the next button goes: each button adds 25, each gap 10.
    double next_y_ = 0;
};

}  // namespace zarvelo::ads
