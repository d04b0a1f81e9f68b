#pragma once

#include "minigames/frame/minigame.hpp"
#include "support/game.hpp"

namespace zarvelo {

/// Keeps its own count of the stars that the player has earned and spent, however the game is
/// played. At every change of scene the game's count, and that of its file, must be the same.
class StarAudit : Owner {
public:
    explicit StarAudit(TestGame& game);

private:
    void watch_minigame();
    void close_visit();
    void compare() const;

    TestGame& game_;
    int stars_;
    std::optional<Date> last_gift_;
    Minigame::Phase phase_ = Minigame::Phase::playing;
};

}  // namespace zarvelo
