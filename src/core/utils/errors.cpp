/*
 * Logs unhandled errors, prints them in red to the console of a debug build, and answers the
 * platform's event with whether the error counts as handled.
 */
#include "core/utils/errors.hpp"

#include <fmt/core.h>

#include "core/core.hpp"

namespace zarvelo::utils {
namespace {

bool handle(Core& core, const UnhandledError& error) {
    logEvent(core, "errors", "errorMessage: " + error.message, "stackTrace: " + error.stack_trace);
    if (!core.morvik_settings.debug) return true;

    int& countdown = core.error_handler.countdown;
    for (const std::string& line : {fmt::format("-- RUNTIME ERROR ( {} ) {:-<43}", countdown, ""),
                                    error.message, error.stack_trace, std::string(63, '-')}) {
        core.console.print(line, Color{1, 0, 0});
    }
    // The countdown starts at 9, so ten errors answer true and leave it at -1. The eleventh still
    // prints, then answers false, and the counter stays there.
    if (countdown < 0) return false;
    --countdown;
    return true;
}

}  // namespace

void handleErrors(Core& core, bool stop) {
    if (!core.console.enabled()) core.console.start({.font_size = 6});
    if (stop) return core.error_handler.listener.cancel();
    core.error_handler.listener = core.platform.events.listen<UnhandledError>(
        core, [&core](const UnhandledError& error) { return handle(core, error); });
}

}  // namespace zarvelo::utils
