#pragma once

#include "scenes/frame/surgery.hpp"

namespace zarvelo {

/// The wire of one jaw, until it is fitted: a finger draws it along a guide in one stroke, from
/// either end. It lies at the origin of the patient's open view.
class ArchWire : public Object {
public:
    ArchWire(Group& parent, PatientRoom& room, Jaw jaw, ProgressBar& bar);

    /// Shows the guide, and takes touches from then on. It does so once.
    void offer();
    bool ready() const { return state_ == State::ready; }

private:
    enum class State { waiting, ready, fitted };

    struct Stroke {
        /// The end at which it began: -1 for the left, 1 for the right.
        double direction;
        /// Where the finger was last.
        double prev_x, prev_y;
    };

    bool covers(Point local, std::vector<Weak<Node>>& listeners) override;
    bool on_arch(Point local) const;
    Image& add_arch(const std::string& key, std::string_view picture, double x, double width);
    void touched(const Touch& touch);
    void begin_stroke(Point finger);
    void continue_stroke(Point finger);
    /// Where the move from the finger's last place to `finger` comes near enough to the far end,
    /// if it does.
    std::optional<Point> reaches_far_end(Point finger) const;
    void end_stroke();
    void fit();

    PatientRoom& room_;
    const Jaw jaw_;
    ProgressBar& bar_;
    Image& guide_;
    /// A bright spot that runs along the guide.
    Image& highlight_;
    /// Its mask uncovers it up to the finger.
    Image& line_;

    State state_ = State::waiting;
    std::optional<Stroke> stroke_;
    /// From the finger to the wire's origin, for the patient's eyes.
    Point move_offset_;
};

}  // namespace zarvelo
