#pragma once

#include "core/lib_object.hpp"
#include "platform/physics/body.hpp"

namespace zarvelo {

/// The edges of the apple table, and the line between the table and the launch area below it.
class AppleTable : public Object {
public:
    AppleTable(Group& parent, Core& core, double inset);

    Image& line_top;
    Image& line;
    /// Where a shooter waits, and how high its centre must come to have been shot.
    const Point start;
    const double launch_y;

    /// Lets a shooter through.
    void open_line() { line_body_.set_sensor(true); }
    /// Keeps the apples on the table, once `shooter` is up there too.
    void close_line_behind(const Node& shooter);

private:
    Body line_body_;
};

}  // namespace zarvelo
