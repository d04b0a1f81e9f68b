#pragma once

#include "promo/lib_crosspromo_v3/list_service.hpp"
#include "promo/lib_crosspromo_v3/look.hpp"

namespace zarvelo {

namespace more_games {
class GamesScreen;
}

/// The maker's other games: their list, and the one screen that shows it. It fetches nothing until
/// that screen opens or a more_games::GamesButton is revealed.
class Crosspromo {
public:
    /// The module's version. Its files keep their own names, so that what is stored stays found.
    static constexpr std::string_view lib_version = "v3";

    explicit Crosspromo(Core& core) : core(core) {}

    Core& core;
    more_games::ListService list{core};

    /// Fades the screen in above the scenes, unless it is open already.
    more_games::GamesScreen& new_crosspromo();
    /// Null while the screen is not open.
    more_games::GamesScreen* crosspromo_obj() const { return screen_.get(); }
    /// Removes the screen at once, if it is open.
    void destroy();

private:
    const more_games::Grid grid_ = more_games::fit_grid(core);
    Weak<more_games::GamesScreen> screen_;
};

}  // namespace zarvelo
