#pragma once

#include "platform/lifetime.hpp"

namespace zarvelo {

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
