#pragma once

#include "lib_ads/lib_ads_morvik/creative_view.hpp"

namespace zarvelo::house_ads {

/// Makes and places the layout's items in `view`, which must still lie at the content origin. An
/// item that cannot be made is left out. The creative must have an image map.
void draw_layout(CreativeView& view, Size size, const CreativeData& data, const Layout& layout);

}  // namespace zarvelo::house_ads
