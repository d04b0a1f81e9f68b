#pragma once

#include <optional>
#include <string>

namespace zarvelo {

/// What became of a house ad.
struct MorvikAdsEvent {
    /// The server counts `installed` too, but the game never reports it.
    enum class Status { loaded, noads, displayed, display_error, clicked, closed, installed };

    /// Of a failure: what went wrong, the server's explanation, and what was asked for.
    struct Extras {
        std::optional<std::string> info, details, url;
    };

    static constexpr const char* name = "MorvikAdsEvent";
    static constexpr const char* type = "interstitial";
    static constexpr const char* provider = "morvik";

    Status status;
    std::optional<std::string> request_id;
    Extras extras;
};

constexpr const char* name_of(MorvikAdsEvent::Status status) {
    using enum MorvikAdsEvent::Status;
    switch (status) {
    case loaded: return "loaded";
    case noads: return "noads";
    case displayed: return "displayed";
    case display_error: return "display_error";
    case clicked: return "clicked";
    case closed: return "closed";
    case installed: return "installed";
    }
    return "";
}

/// The house ads were asked to initialize.
struct LibAdsEvent {
    static constexpr const char* action = "initialize";
    static constexpr const char* provider = MorvikAdsEvent::provider;

    bool success = false;
    std::string ADID, AAID;
    std::optional<std::string> AppId, info;
};

}  // namespace zarvelo
