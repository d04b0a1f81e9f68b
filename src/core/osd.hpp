#pragma once

#include "platform/display/group.hpp"
#include "platform/text/text_layout.hpp"

namespace zarvelo {

struct PopUp {
    std::string text = "x";
    /// Shown in place of the text.
    std::string image;
    double width = 100, height = 100;
    std::string font = system_font_bold;
    double size = 16;
    Color color = white;

    double x = 0, y = 0;
    /// Without a parent, it lies on the stage.
    std::optional<Weak<Group>> group;

    Millis delay{};
    Millis scalein_time{250};
    Millis fadeout_delay{100};
    Millis fadeout_time{250};
    /// It rises by `distance` unless it is `fixed`.
    bool fixed = false;
    double distance = 50;

    /// How many copies there are, and the time between them.
    int cnt = 1;
    Millis cnt_delay{};
};

/// Texts and images for a developer, which grow, rise and fade away.
class Osd {
public:
    explicit Osd(Platform& platform) : platform_(platform) {}

    void show(const PopUp& params = {});
    /// Removes the pop-ups that show, and those that are still to come.
    void destroy();

private:
    void pop_up(const PopUp& params);

    Platform& platform_;
    /// Owns the timers of the pop-ups to come.
    std::optional<Owner> pending_{std::in_place};
    std::vector<Weak<Node>> shown_;
};

}  // namespace zarvelo
