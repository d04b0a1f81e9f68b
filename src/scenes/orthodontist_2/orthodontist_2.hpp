#pragma once

#include "scenes/frame/surgery.hpp"

namespace zarvelo {

class BracketPlate;
class Glue;
class Tweezers;

/// The orthodontist's second room: glue, brackets and a wire for each jaw that needs braces.
class Orthodontist2 : public Surgery {
public:
    Orthodontist2(Group& parent, Practice& practice);

private:
    void add_wires();
    void lay_out_tools();
    void clear_table();

    Glue& glue_;
    BracketPlate& plate_;
    Tweezers& tweezers_;
};

}  // namespace zarvelo
