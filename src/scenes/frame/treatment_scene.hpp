#pragma once

#include "core/debug_printer.hpp"
#include "game/game_scene.hpp"
#include "game/lib_ui/progress_bar.hpp"

namespace zarvelo {

class Draggable;
class WinParticles;

struct RoomDefinition {
    /// Begins the room's debug lines, and is the one that it prints when it is complete.
    std::string_view tag, finish_line;
    std::string_view background = "images/doctor_office/background.png";
};

/// What all seven treatment rooms have: the bars, the hint, and the moment of completion. A room's
/// constructor adds its own things, and says where its next button leads.
class TreatmentScene : public GameScene {
public:
    const DebugPrinter log;

    /// Swallows every touch while `block_touches` says so. It starts above all of `ui`.
    Rect& no_touch;
    WinParticles& win_particles;
    ProgressBars& progress_bars;

    /// Starts the wait for the next hint afresh, or calls it off. It is on from the start.
    void hint(bool on);
    void block_touches(bool blocked) { no_touch.hit_testable = blocked; }
    /// Whether a piece has the room's attention: the eyes, the raised bar and the silenced hint.
    bool busy() const { return static_cast<bool>(attended_); }

    /// Completes the room if every bar is full, and no scripted use is still playing.
    virtual bool check_game_completed();
    /// Celebrates, and offers the next button. Harmless twice.
    void complete();
    bool completed() const { return completed_; }

    void will_show() override { hint(true); }

protected:
    TreatmentScene(Group& parent, Practice& practice, const RoomDefinition& definition);

    /// Shows a player who has been idle what to do next.
    virtual void give_hint() = 0;
    /// `restarted` when the hint was on already.
    virtual Millis hint_period(bool /*restarted*/) const { return 3000ms; }
    virtual void on_completed() {}
    /// Has whoever is in the room look at `piece`, or at nothing.
    virtual void watch(Draggable* /*piece*/) {}

private:
    friend class Draggable;

    void on_destroy() override;

    std::string_view finish_line_;
    bool completed_ = false;
    std::vector<Weak<Draggable>> pieces_;
    Weak<Draggable> attended_;
};

}  // namespace zarvelo
