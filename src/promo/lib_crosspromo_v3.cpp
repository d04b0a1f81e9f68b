/*
 * Keeps at most one games screen on the stage: the weak screen_ returns the open one, or is empty
 * and a new one is built.
 */
#include "promo/lib_crosspromo_v3.hpp"

#include "core/core.hpp"
#include "promo/lib_crosspromo_v3/games_screen.hpp"

namespace zarvelo {

more_games::GamesScreen& Crosspromo::new_crosspromo() {
    Group& stage = core.platform.stage.content();
    if (!screen_) screen_ = stage.add<more_games::GamesScreen>(core, list, grid_);
    return *screen_;
}

void Crosspromo::destroy() {
    if (screen_) screen_->destroy();
}

}  // namespace zarvelo
