#pragma once

#include <string>

#include <fmt/core.h>

namespace zarvelo {

struct Core;

/// A module's debug log: its tag, the wall-clock time in parentheses, a colon and the message, as
/// in "OBJECT (1800000000): ...". It prints only while the setting `debug` is true.
class DebugPrinter {
public:
    /// Without a stamp, the colon follows the tag.
    enum class Stamp { time, none };

    DebugPrinter(const Core& core, std::string tag, Stamp stamp = Stamp::time)
        : core_(core), tag_(std::move(tag)), stamp_(stamp) {}

    template <class... Arguments>
    void operator()(fmt::format_string<const Arguments&...> format,
                    const Arguments&... arguments) const {
        print(format, fmt::make_format_args(arguments...));
    }

private:
    void print(fmt::string_view format, fmt::format_args arguments) const;

    const Core& core_;
    std::string tag_;
    Stamp stamp_;
};

}  // namespace zarvelo
