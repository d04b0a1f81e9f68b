#pragma once

// The one door through which usage is reported. It is shut unless the setting `showAds` is true.

#include <optional>

#include "platform/device/analytics.hpp"

namespace zarvelo {

struct Core;

/// The services that have been started.
struct Analytics {
    WebAnalytics* web = nullptr;
    AppAnalytics* firebaseAnalytics = nullptr;
    GameAnalytics* game = nullptr;
};

namespace utils {

/// Each answers whether its service has started.
bool init_google_analytics(Core& core);
bool init_firebase_analytics(Core& core);
bool init_gameanalytics(Core& core);

/// Each answers false, and sends nothing, when the door is shut or a text that it needs is empty.
bool logEvent(const Core& core, const std::string& category, const std::string& action,
              const std::optional<std::string>& label = std::nullopt);
bool logEvent(const Core& core, const std::string& category, const AnalyticsParameters& parameters);
bool logScreen(const Core& core, const std::string& screen);

/// To the game-analytics service. The event needs an "event_id".
bool log(const Core& core, const AnalyticsParameters& event,
         const std::string& category = "design");

}  // namespace utils
}  // namespace zarvelo
