#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvelo {

/// The maker's plugin that asks the device for its advertising id.
class DeviceIdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.nativeutils";

    virtual ~DeviceIdPlugin() = default;
    virtual void SetDebugMode(bool debug) = 0;
    virtual void requestAdvertisingId_async() = 0;
    /// Nothing until the device has answered.
    virtual std::optional<std::string> getStoredAdvertisingId() = 0;
    virtual std::string get_random_UUID() = 0;
};

}  // namespace zarvelo
