/*
 * Lets an owner answer the back key while no overlay blocks it.
 */
#include "core/key_block.hpp"

#include "core/core.hpp"

namespace zarvelo {

void catch_back_key(const Owner& owner, Core& core, Callback action) {
    // Without an action, the key is still taken.
    if (!action) action = [] {};
    core.platform.events.listen<Key>(owner, [&core, action = std::move(action)](const Key& key) {
        return !core.KEY_EVENT_BLOCKED && answer_back_key(core.platform.device, key, action);
    });
}

}  // namespace zarvelo
