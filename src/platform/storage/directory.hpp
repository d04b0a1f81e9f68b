#pragma once

namespace zarvelo {

/// The game's own files, which it only reads, or the player's, which it writes.
enum class Directory { resources, documents };

}  // namespace zarvelo
