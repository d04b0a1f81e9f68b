#pragma once

#include "scenes/frame/surgery.hpp"
#include "scenes/orthodontist_3/selection.hpp"

namespace zarvelo {

class Rubber;

/// The orthodontist's last room: a rubber band for every bracket, in any of ten colours.
class Orthodontist3 : public Surgery {
public:
    static constexpr int colour_count = 10;

    Orthodontist3(Group& parent, Practice& practice);

    ProgressBar& bar;
    Selection& selection;

    /// Puts a band on a tooth that has a bracket, or changes the colour of the one that is there.
    void put_band(Slot slot, int colour);

private:
    Point home_of(int colour) const;
    void watch_taps_on_teeth();
    void give_hint() override;
    void clear_table();

    std::vector<Rubber*> rubbers_;
};

}  // namespace zarvelo
