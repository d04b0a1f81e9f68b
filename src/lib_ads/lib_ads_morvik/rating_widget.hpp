#pragma once

#include "core/lib_object.hpp"
#include "lib_ads/lib_ads_morvik/creative_data.hpp"
#include "lib_ads/lib_ads_morvik/layout.hpp"

namespace zarvelo::house_ads {

/// Five stars and a number of players, in a row. Its origin is the middle of its baseline.
class RatingWidget : public Object {
public:
    RatingWidget(Group& parent, Core& core, const Rating& rating, const RatingStyle& style);

private:
    void add_stars(double rating, const RatingStyle& style);
    void add_users(double users, const RatingStyle& style);
};

}  // namespace zarvelo::house_ads
