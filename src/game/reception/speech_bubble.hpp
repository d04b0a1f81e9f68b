#pragma once

#include "core/lib_object.hpp"
#include "game/patient.hpp"

namespace zarvelo {

/// Shows what the patient has come for. It appears once they have walked in, and then bounces
/// now and again.
class SpeechBubble : public Object {
public:
    SpeechBubble(Group& parent, Core& core, Disease disease);

    /// It is fading, shrinking or bouncing.
    bool busy() const { return transition.running() || effect.running(); }

    /// Draws the eye with a bounce, unless the bubble is hidden or busy.
    void show();
    void hide();
    void unhide();
    /// Shrinks it into its tail.
    Tween vanish();

private:
    void appear();
};

}  // namespace zarvelo
