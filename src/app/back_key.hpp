#pragma once

namespace zarvelo {

struct Core;
struct Key;

/// Hands the back key to the current scene; on the menu, asks whether to exit. True when the key
/// needs no further answer.
bool on_key(Core& core, const Key& key);

}  // namespace zarvelo
