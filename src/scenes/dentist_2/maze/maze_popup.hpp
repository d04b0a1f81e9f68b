#pragma once

#include "core/lib_object.hpp"
#include "platform/widgets/push_button.hpp"
#include "scenes/dentist_2/maze/vacuum.hpp"

namespace zarvelo {

class Emitter;

/// The drilled tooth, seen from inside. It opens by itself, and closes once it has been filled.
class MazePopup : public Object {
public:
    /// Called once, when the popup is gone.
    using Closed = std::function<void(bool solved)>;

    MazePopup(Group& parent, Surgery& room, const Maze& maze, Closed on_closed);

    const Maze& maze;
    Rect& darkness;
    Group& dialog = add_group("dialog");

private:
    Image& germ_;

public:
    Vacuum& vacuum;
    PushButton& close_button;

private:
    Image& add_tooth();
    void open();
    void catch_germ();
    void fill();
    void answer_close_button();
    void close();

    Surgery& room_;
    Closed on_closed_;
    Emitter& sparks_;
    /// The germ is gone and the filling has begun.
    bool finished_ = false;
    bool closing_ = false;
};

}  // namespace zarvelo
