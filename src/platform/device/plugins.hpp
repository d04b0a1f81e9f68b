#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace zarvelo {

/// The native plugins that a device has, each under its name and its interface.
///
///     plugins.add<WebAnalytics>(WebAnalytics::name, std::make_shared<Recorder>());
///     if (auto* analytics = plugins.find<WebAnalytics>()) analytics->log_screen("menu");
class Plugins {
public:
    /// Replaces whatever had that name. A null plugin makes it absent.
    template <class Interface>
    void add(std::string_view name, std::type_identity_t<std::shared_ptr<Interface>> plugin) {
        plugins_[std::string(name)] = std::move(plugin);
    }

    /// Null when the device has no such plugin.
    template <class Interface>
    Interface* find(std::string_view name = Interface::name) const {
        const auto entry = plugins_.find(name);
        if (entry == plugins_.end()) return nullptr;
        const auto* plugin = std::any_cast<std::shared_ptr<Interface>>(&entry->second);
        return plugin ? plugin->get() : nullptr;
    }

private:
    std::map<std::string, std::any, std::less<>> plugins_;
};

}  // namespace zarvelo
