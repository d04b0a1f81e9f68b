/*
 * Opens the dialog that guards an action, or reports success at once where the settings have no
 * gate. The open dialog is remembered weakly, so once it is gone the next request gets through.
 */
#include "core/parental_gate.hpp"

#include "core/core.hpp"
#include "core/parental_gate_dialog.hpp"

namespace zarvelo {

void ParentalGate::show_dialog(const Owner& owner, GateCallbacks callbacks) {
    if (open_) return;
    if (auto* dialog = new_dialog(owner, std::move(callbacks))) open_ = *dialog;
}

ParentalGateDialog* ParentalGate::new_dialog(const Owner& owner, GateCallbacks callbacks) {
    if (core_.morvik_settings.parental_gate) {
        Group& stage = core_.platform.stage.content();
        return &stage.add<ParentalGateDialog>(core_, owner, std::move(callbacks));
    }
    if (callbacks.success_callback) callbacks.success_callback();
    return nullptr;
}

}  // namespace zarvelo
