#pragma once

#include <concepts>

#include "platform/device/device.hpp"
#include "platform/lifetime.hpp"
#include "platform/loop/input.hpp"

namespace zarvelo {

struct Core;

constexpr const char* name_of(Key::Phase phase) {
    return phase == Key::Phase::down ? "down" : "up";
}

/// In the simulator, "q" is a back key too.
inline bool is_back_key(const Device& device, const Key& key) {
    if (key.name == "back") return device.platform != PlatformKind::ios;
    return key.name == "q" && device.simulator;
}

/// For a key listener: takes both phases of the back key, and calls `action` when it goes down.
bool answer_back_key(const Device& device, const Key& key, std::invocable auto action) {
    if (!is_back_key(device, key)) return false;
    if (key.phase == Key::Phase::down) action();
    return true;
}

/// Keeps the back key from the scene for as long as `owner` lives, and runs `action` in its place.
/// An overlay that blocks the key comes first.
void catch_back_key(const Owner& owner, Core& core, Callback action = {});

/// Keeps the back key from the scene while any overlay that answers the key itself is open.
class KeyBlock {
public:
    /// Blocks for as long as `overlay` lives, or until the ticket is cancelled.
    Ticket hold(const Owner& overlay) {
        holders_.sweep();
        return holders_.add(overlay);
    }

    explicit operator bool() const { return holders_.running() > 0; }

private:
    TaskList<Task> holders_;
};

}  // namespace zarvelo
