/*
 * Keeps a second account of the stars by watching frames and scene events. Changes of a minigame's
 * phase and the hiding of a scene adjust the sum, and the next scene's will_show compares it with
 * the game's. A visit must therefore be closed before that comparison.
 */
#include "support/star_audit.hpp"

#include <nlohmann/json.hpp>

#include "core/database.hpp"
#include "core/utils/files.hpp"

namespace zarvelo {
namespace {

constexpr int gift_stars = 3, treatment_stars = 2;

bool ends_a_treatment(std::string_view scene) {
    return scene == "dentist_2" || scene == "oralhygiene_2" || scene == "orthodontist_3";
}

}  // namespace

StarAudit::StarAudit(TestGame& game) : game_(game), stars_(game.practice.lib_coins._load_coins()) {
    Events& events = game.platform.events;
    events.listen<Frame>(*this, [this](const Frame&) { watch_minigame(); });
    events.listen<SceneEvent>(*this, [this](const SceneEvent& event) {
        if (event.phase == SceneEvent::Phase::will_hide) close_visit();
        if (event.phase != SceneEvent::Phase::will_show) return;
        compare();
        // The gift date and the phase are noted afresh for the coming visit, after the last one
        // has been checked.
        last_gift_ = database::getGift(game_.core);
        phase_ = Minigame::Phase::playing;
    });
}

void StarAudit::watch_minigame() {
    using enum Minigame::Phase;
    const auto* minigame = dynamic_cast<const Minigame*>(game_.platform.scenes.view());
    if (!minigame || minigame->phase() == phase_) return;
    // Leaving run_over within the minigame means that another run was paid for.
    if (phase_ == run_over) stars_ -= game_.practice.minigame_price;
    phase_ = minigame->phase();
    if (phase_ == level_end) ++stars_;
}

void StarAudit::close_visit() {
    // Catches a change of phase since the last frame, while the minigame is still in view.
    watch_minigame();
    const std::string& scene = game_.scene_name();
    // A gift shows only as a changed date in the database.
    if (scene == "reception" && database::getGift(game_.core) != last_gift_) stars_ += gift_stars;
    if (ends_a_treatment(scene) && game_.practice.patient->status == Patient::Status::win) {
        stars_ += treatment_stars;
    }
}

void StarAudit::compare() const {
    EXPECT_EQ(game_.practice.lib_coins.get_coins(), stars_) << "entering " << game_.scene_name();
    EXPECT_EQ(utils::loadTable(game_.core, StarStore::FILENAME),
              (nlohmann::json{{"coins", stars_}}));
}

}  // namespace zarvelo
