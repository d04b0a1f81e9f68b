#pragma once

// What the pieces of scene furniture have in common.

#include "core/lib_object.hpp"
#include "platform/text/text.hpp"

namespace zarvelo {

/// The path of a picture of the interface, such as "star1".
std::string ui_picture(std::string_view name);
/// The path of a picture of the mini-games' popups.
std::string popup_picture(std::string_view name);

/// The lettering of counts, prices and titles.
TextStyle rounded_text(double size, Color color = white);

/// The dimming behind a popup, for a parent at the centre of the screen. It starts transparent, and
/// swallows every touch even then.
Rect& add_veil(Group& parent);

/// Pops up the `card` of a popup, with its sound. What is added to the result follows the bounce.
Tween pop_up_card(Object& popup, Group& card);

}  // namespace zarvelo
