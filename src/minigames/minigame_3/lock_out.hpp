#pragma once

#include "core/debug_printer.hpp"
#include "core/lib_object.hpp"

namespace zarvelo {

class Text;

/// The answer to wild tapping: a burst of wrong taps shades the screen for a count of three.
class LockOut : public Object {
public:
    LockOut(Group& parent, Core& core, const DebugPrinter& print);

    Rect& darkness;
    Text& countdown;

    void count_wrong_tap(Point place);
    bool locked() const { return visible; }
    /// Ends a lock-out, and forgets the wrong taps.
    void lift();

private:
    struct Tap {
        Millis time;
        Point place;
    };

    void lock();

    const DebugPrinter print_;
    std::vector<Tap> taps_;
};

}  // namespace zarvelo
