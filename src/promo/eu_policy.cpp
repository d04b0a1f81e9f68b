/*
 * Tells the player how device identifiers are used and remembers when the alert has been closed.
 * The show function asks load_eu_privacy for the stored number and goes on only when it is exactly
 * 1. The answer arrives later through a callback, which either writes the record or opens the
 * policy page.
 */
#include "promo/eu_policy.hpp"

#include "core/core.hpp"
#include "core/debug_printer.hpp"
#include "core/load_save.hpp"
#include "core/utils/files.hpp"

namespace zarvelo::eu_policy {
namespace {

constexpr const char* record_file = "eu_policy.data";
constexpr const char* record_key = "is_first_run";

constexpr const char* coppa_message =
    "We use device identifiers to deliver ads. We also share such identifiers and other "
    "information from your device with our advertising partners.";
constexpr const char* general_message =
    "We use device identifiers to personalise content and ads, to provide social media features "
    "and to analyse our traffic. We also share such identifiers and other information from your "
    "device with our social media, advertising and analytics partners.";

}  // namespace

std::optional<double> load_eu_privacy(const Core& core) {
    if (!utils::fileExists(core, record_file)) return 1;
    const auto record = load_save::Load(core, record_file);
    // A record that fails to load gives nothing too. Nothing differs from 1, so show then stays
    // silent.
    return record ? record->number(record_key) : std::nullopt;
}

void show(Core& core) {
    DebugPrinter{core, "EU POLICY", DebugPrinter::Stamp::none}("-- show eu_policy");
    if (load_eu_privacy(core) != 1) return;

    const Alert notice{"Notice",
                       core.morvik_settings.coppa ? coppa_message : general_message,
                       {"Close message", "See details"}};
    core.platform.alerts.show(core, notice, [&core](AlertAnswer answer) {
        // Answers count from 1, in the order of the buttons above. The details write no record, so
        // the next call shows the alert again.
        if (answer.index == 1) load_save::Save(core, {.fields = {{record_key, 0.0}}}, record_file);
        if (answer.index == 2) core.platform.system.open_url(core.morvik_settings.pages.eu_policy);
    });
}

}  // namespace zarvelo::eu_policy
