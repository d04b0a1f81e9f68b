#pragma once

// What the contracts of the networks' native plugins have in common. Each contract stands beside
// its adapter; a host registers its implementation under the contract's `name`, and the plugin
// reports by sending NativeAdEvents.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zarvelo::ads {

using Id = std::string;
using Ids = std::vector<Id>;
/// Receives the answer to a question that takes a while.
using Answer = std::function<void(bool)>;

/// The maker's plugin for one network. An operation that has an empty body is optional.
class AdPlugin {
public:
    /// The optional operations whose absence makes a difference to an adapter.
    enum class Extra {
        load_banner,
        show_banner,
        hide_banner,
        destroy_banner,
        load_video,
        show_video,
        load_native_ad,
        show_native_ad,
    };

    virtual ~AdPlugin() = default;
    virtual void SetDebugMode(bool) {}
    virtual bool offers(Extra) const { return false; }
};

/// The maker's library for Windows, and its namesake for iOS. It has one entry point for each
/// network, which takes the name of an operation and that operation's values.
class MorvikLib {
public:
    static constexpr std::string_view windows_name = "lib_morvik_win";
    static constexpr std::string_view ios_name = "morvikLib";

    using Absent = std::monostate;
    using Value = std::variant<Absent, std::string, Answer>;
    using Values = std::vector<Value>;

    virtual ~MorvikLib() = default;
    virtual void Admob(std::string_view operation, const Values& values = {}) = 0;
    /// Only "isLoaded" has a result that means anything.
    virtual bool Chartboost(std::string_view operation) = 0;
    virtual void Fyber(std::string_view operation, const Values& values = {}) = 0;
};

}  // namespace zarvelo::ads
