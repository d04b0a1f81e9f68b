#pragma once

#include "game/character/character.hpp"

namespace zarvelo {

/// The patient's skull and teeth. It lies still over the face, and shows only through a window.
class XrayPicture : public Object {
public:
    XrayPicture(Group& parent, const Character& patient);

    /// Puts the window where the machine, which has the same parent, has its own.
    void show_through(const Node& machine);

private:
    void add_tooth(Slot slot, const Tooth& tooth, Group& row);
};

}  // namespace zarvelo
