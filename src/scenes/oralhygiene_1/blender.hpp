#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

/// The jar with its cap, its button and its nozzle. It moves as it is told: the room has the rules.
class Blender : public Object {
public:
    static constexpr Point place = Screen::centre + Point{39, 157};
    static constexpr Point mouth = place + Point{25, -50};
    static constexpr Point nozzle = place + Point{-70, 31};
    /// How many drops of water make a portion.
    static constexpr int drops = 6;

    /// Whether what is let go at `point` falls into the jar.
    static bool over_jar(Point point);

    Blender(Group& parent, Core& core, int paste_colour);

    Callback on_button_pressed;

    bool is_open() const { return is_open_; }
    /// Does nothing when it is open.
    void open_cap();
    /// What is added to the result runs once the cap is down.
    Tween close_cap();
    void beckon_cap();
    void beckon_button();

    /// Takes in something that hangs over the jar, and gives its place on the heap.
    Props take_in(Node& ingredient);
    /// Lets the drop of that number fall. What is added to the result runs once the water has
    /// risen.
    Tween add_drop(int number, Point spout);

    /// Shakes what is in the jar into a paste, and lets that run out. `tube` trembles along.
    void mix(Node& tube);
    /// Lets the button spring back, for good.
    void switch_off();

private:
    void button_touched(const Touch& touch);
    void show_button(bool pressed);
    void shake(Node& tube);

    Group& heap_;
    Group& liquid_;
    Image& water_;
    Image& paste_;
    Group& drops_;
    Image& cap_;
    Group& button_;
    Image& button_off_;
    Image& button_on_;

    bool is_open_ = false;
    bool running_ = false;
};

}  // namespace zarvelo
