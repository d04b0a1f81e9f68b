/*
 * Declares three separate interfaces for reporting what happens in the app, so that callers need
 * not know what receives it. They share no base class, and their event calls differ in shape.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zarvelo {

using AnalyticsValue = std::variant<bool, double, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

class WebAnalytics {
public:
    // Belongs to the type, so it can be read without an object.
    static constexpr std::string_view name = "web_analytics";

    // Lets an implementation be destroyed through a pointer to the interface.
    virtual ~WebAnalytics() = default;
    virtual void start(const std::string& app_name, const std::string& property_id) = 0;
    virtual void log_event(const std::string& category, const std::string& action,
                           const std::string& label) = 0;
    virtual void log_screen(const std::string& screen) = 0;
};

class AppAnalytics {
public:
    static constexpr std::string_view name = "app_analytics";

    virtual ~AppAnalytics() = default;
    virtual void start() = 0;
    virtual void set_debug_mode(bool debug) = 0;
    // The map sorts the parameters by key and holds each key once, so the order in which they were
    // added is lost. Numbers travel as `double`.
    virtual void log_event(const std::string& event, const AnalyticsParameters& parameters) = 0;
    virtual void log_error(const std::string& text) = 0;
    virtual void log_screen(const std::string& screen) = 0;
};

class GameAnalytics {
public:
    static constexpr std::string_view name = "game_analytics";

    // The flags start out false, so a caller names just what it wants turned on. The texts start
    // out empty.
    struct Options {
        std::string game_key;
        std::string secret_key;
        std::string build_name;
        bool run_in_simulator = false;
        bool submit_scene_events = false;
        bool submit_system_info = false;
        bool submit_unhandled_errors = false;
        bool use_vendor_identifier = false;
    };

    virtual ~GameAnalytics() = default;
    virtual void start(const Options& options) = 0;
    virtual void log_event(const std::string& category, const AnalyticsParameters& event) = 0;
};

}  // namespace zarvelo
