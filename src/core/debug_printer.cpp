/*
 * Writes a tagged line to the platform's log, and formats nothing while debug is off.
 */
#include "core/debug_printer.hpp"

#include "core/core.hpp"

namespace zarvelo {

void DebugPrinter::print(fmt::string_view format, fmt::format_args arguments) const {
    if (!core_.morvik_settings.debug) return;
    const auto seconds = core_.platform.clock.date().time_since_epoch().count();
    const std::string stamp = stamp_ == Stamp::time ? fmt::format(" ({})", seconds) : "";
    // The finished message goes in as an argument, so braces in it are not read as fields.
    core_.platform.log.print(fmt::format("{}{}: {}", tag_, stamp, fmt::vformat(format, arguments)));
}

}  // namespace zarvelo
