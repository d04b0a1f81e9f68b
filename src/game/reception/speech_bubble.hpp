#pragma once

#include "core/lib_object.hpp"
#include "game/patient.hpp"

namespace zarvelo {

/// Shows what the patient has come for. It is transparent until it is first shown.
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
};

}  // namespace zarvelo
