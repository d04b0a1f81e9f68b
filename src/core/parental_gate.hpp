#pragma once

#include "platform/lifetime.hpp"

namespace zarvelo {

class ParentalGateDialog;
struct Core;

/// The back key closes a gate without calling either.
struct GateCallbacks {
    Callback success_callback;
    Callback fail_callback;
};

/// Keeps children from links that leave the game, by asking for a sum. In an edition without the
/// gate, success is reported at once.
class ParentalGate {
public:
    explicit ParentalGate(Core& core) : core_(core) {}

    /// Ignored while a gate is open. The gate closes silently when `owner` goes.
    void show_dialog(const Owner& owner, GateCallbacks callbacks);
    /// Opens a gate whether or not one is open. Null in an edition without the gate.
    ParentalGateDialog* new_dialog(const Owner& owner, GateCallbacks callbacks);

    /// Null unless `show_dialog` has opened one that is still open.
    ParentalGateDialog* open_dialog() const { return open_.get(); }

private:
    Core& core_;
    Weak<ParentalGateDialog> open_;
};

}  // namespace zarvelo
