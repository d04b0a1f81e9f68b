#include "lib_ads/lib_ads_morvik/rating_widget.hpp"

#include "lib_ads/lib_ads_morvik/arithmetic.hpp"
#include "platform/text/text.hpp"

namespace zarvelo::house_ads {
namespace {

SpriteSheet star_sheet() {
    return {.size = {22, 262},
            .frames = SpriteSheet::grid(Bounds::from_corner({2, 2}, {20, 20}), {0, 24}, 1, 11)};
}

}  // namespace

RatingWidget::RatingWidget(Group& parent, Core& core, const Rating& rating,
                           const RatingStyle& style)
    : Object(parent, core) {
    if (rating.stars) add_stars(*rating.stars, style);
    if (rating.users) add_users(*rating.users, style);
}

void RatingWidget::add_stars(double rating, const RatingStyle& style) {
    int number = 0;
    for (const auto& [centre, frame] : stars_for(rating, style)) {
        auto& star = add<Sprite>("lib_ads/lib_ads_morvik/star_rate.png", star_sheet());
        star.set_frame(frame);
        star.set({.x = centre.x, .y = centre.y, .scale = style.stars_scale});
        add_item("star_" + std::to_string(++number), star);
    }
}

void RatingWidget::add_users(double users, const RatingStyle& style) {
    const double left = -style.item_width / 2 + style.text_min_x;
    add_image("users_icon", *this, {"lib_ads/lib_ads_morvik/person_icon.png", 11, 11, left})
        .set_reference_point(reference_point::bottom_left);

    auto& count = add<Text>(in_thousands(users), TextStyle{.font = "open_sans_regular_64",
                                                           .size = style.font_size,
                                                           .color = style.font_color});
    count.set_reference_point(reference_point::bottom_left);
    count.set_position({left + style.text_offset_x, style.text_offset_y});
    add_item("users_cnt", count);
}

}  // namespace zarvelo::house_ads
