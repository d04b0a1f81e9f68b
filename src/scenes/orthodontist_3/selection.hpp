#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

class Rubber;

/// The colour that a tap on a tooth uses. Its piece floats in a glow, above its shadow.
class Selection : public Object {
public:
    Selection(Group& parent, Core& core);

    /// Null while no colour is selected.
    const Rubber* piece() const { return piece_; }

    void select(Rubber& piece);
    /// Lets the piece, if there is one, sink back to the table.
    void deselect();
    /// Ends the selection, and leaves the piece to the finger that drags it.
    void carry_off();

private:
    void bob(Node& node) const;

    Image& shadow_;
    Image& glow_;
    Rubber* piece_ = nullptr;
};

}  // namespace zarvelo
