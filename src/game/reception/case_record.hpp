#pragma once

#include "core/lib_object.hpp"
#include "game/patient.hpp"

namespace zarvelo {

/// One of the folders on the desk. It slides in by itself.
class CaseRecord : public Image {
public:
    static constexpr int count = 4;

    /// `id` is from 1 to `count`; `floor` is the lowest y that is clear of the screen's inset.
    CaseRecord(Group& parent, Core& core, int id, double floor);

    /// Called when a finger has begun to lift the record.
    Callback on_lifted;

    /// The last record stands for all the mini-games.
    bool matches(Disease disease) const {
        return id_ == std::min(static_cast<int>(disease), count);
    }
    /// Lets the lifted record sink again. Only then does it take another tap.
    void put_back();

private:
    void lift();

    Core& core_;
    int id_;
    double start_y_;
};

}  // namespace zarvelo
