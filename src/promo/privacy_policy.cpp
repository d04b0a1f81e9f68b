/*
 * Puts two hurdles before a web page opens: passing the parental gate leads to an alert, and the
 * alert's answer decides.
 */
#include "promo/privacy_policy.hpp"

#include "core/core.hpp"

namespace zarvelo {
namespace {

void confirm(Core& core, const std::string& url) {
    const Alert question{
        "Confirm", "Would you like to visit our Privacy Policy webpage?", {"No", "Yes"}};
    core.platform.alerts.show(core, question, [&core, url](AlertAnswer answer) {
        // The buttons count from 1, so 2 is "Yes", and another answer opens nothing.
        if (answer.index == 2) core.platform.system.open_url(url);
    });
}

}  // namespace

void offer_privacy_policy(Core& core, const Owner& asker, std::string url) {
    core.parental_gate.show_dialog(
        asker, {.success_callback = [&core, url = std::move(url)] { confirm(core, url); }});
}

}  // namespace zarvelo
