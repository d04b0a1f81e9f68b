#pragma once

#include "core/utils/layout.hpp"
#include "game/lib_coins/star_store.hpp"
#include "game/new_patient.hpp"
#include "lib_ads/lib_ads_v2.hpp"
#include "promo/lib_crosspromo_v3.hpp"
#include "promo/lib_gdpr_notice.hpp"

namespace zarvelo {

struct Core;

/// What the game remembers from scene to scene, for the whole run.
struct Practice : Appointments {
    explicit Practice(Core& core, ProviderModules ad_providers = {})
        : core(core), lib_ads(core, std::move(ad_providers)) {}
    Practice(const Practice&) = delete;
    Practice& operator=(const Practice&) = delete;

    Core& core;
    StarStore lib_coins{core};
    LibAds lib_ads;
    Crosspromo lib_crosspromo_v3{core};
    /// Started by the first menu of the run, in the editions that have it.
    std::optional<GdprNotice> lib_gdpr_notice;

    /// The stars that another go at a mini-game costs: one more after every run of a visit.
    static constexpr int lowest_price = 5, highest_price = 7;
    int minigame_price = lowest_price;
    /// How far below the top of the screen every star counter stands.
    const double UI_y = 33 + utils::get_safe_offset(core, Orientation::portrait);
    /// The treatment lamp stays as it is from room to room.
    bool lamp_on = false;
    /// The paste that was made last, 1 to 3.
    int toothpaste_color = 1;
};

}  // namespace zarvelo
