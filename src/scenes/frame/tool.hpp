#pragma once

#include "scenes/frame/draggable.hpp"
#include "scenes/frame/surgery.hpp"

namespace zarvelo {

/// From a tool's work point to where its flakes appear.
inline constexpr Point flake_offset{-3, -1};

/// All that tells one tool's handling from another's.
struct ToolDefinition {
    /// Names the tool and its bar.
    std::string_view key;
    /// Right of the screen's centre, and up from its bottom edge and that edge's inset.
    Point shelf_spot;
    /// The two poses of the tool's body, and the time that it takes into the second.
    Props on_shelf;
    Props in_hand{.rotation = 0, .scale = 1};
    Millis take_up = 300ms;
    /// A tool with a grip jumps to this place from the finger, wherever it was touched.
    std::optional<Point> grip;
    Lift lift;
    /// The point of the body that does the work.
    Point work_point;
    /// How long its bar takes to fill from end to end.
    Millis fill_time{};
    /// Whether its return to the shelf can be what completes the room.
    bool completes = true;
};

/// A tool on the table. While it is in use the patient watches it and its bar is raised.
///
/// The tool itself only travels. Its pictures go into `body`, which turns, grows and takes the
/// grip.
class Tool : public Draggable {
public:
    ProgressBar& bar;

    /// In content coordinates.
    Point work_point() const { return body.to_content(definition_.work_point); }
    /// Whether the hint should still ask for it.
    virtual bool has_work() const { return !bar.is_finished(); }

protected:
    /// `work` fills its bar.
    Tool(Group& parent, Surgery& room, const ToolDefinition& definition, int work);

    Surgery& room;
    Character& patient;
    Group& body;

    /// Whether the work point is near enough for a scripted use to begin.
    bool at_mouth() const;
    /// Counts a job that ends out of the hand: the bar stays up while it fills.
    void count_job();

    /// Turns the body from its shelf pose to the one in the hand.
    virtual void take_up();
    Tween way_home() override;

private:
    void attend(bool on) final;
    void land() final;

    const ToolDefinition definition_;
};

}  // namespace zarvelo
