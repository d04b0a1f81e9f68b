#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace zarvelo {

/// The device's log.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// Without a sink, lines go to standard error.
    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    void print(std::string_view line) const;

    /// Reports, once for each name, a picture or sound that is absent or damaged.
    void missing_asset(std::string_view name);
    const std::set<std::string>& missing_assets() const { return missing_assets_; }

private:
    Sink sink_;
    std::set<std::string> missing_assets_;
};

}  // namespace zarvelo
