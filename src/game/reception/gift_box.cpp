/*
 * Runs the daily present from its wobble to its last star. A touch leads to open, which records
 * the gift, throws off the lid and crossfades the closed pictures into the open ones. A single
 * chain of timed steps then lets the stars out one by one and ends in on_emptied, while on_opened
 * is called at once.
 */
#include "game/reception/gift_box.hpp"

#include "core/core.hpp"
#include "core/database.hpp"
#include "game/lib_coins/star_counter.hpp"
#include "game/practice.hpp"

namespace zarvelo {
namespace {

// Eight steps of 75 ms make 600 ms, and the last one returns both y and rotation to 0, so that
// repeated wobbles don't add up.
constexpr Step wobble[] = {
    {.to = {.y = -3, .rotation = 2}, .time = 75ms}, {.to = {.rotation = -2}, .time = 75ms},
    {.to = {.rotation = 2}, .time = 75ms},          {.to = {.rotation = -2}, .time = 75ms},
    {.to = {.rotation = 2}, .time = 75ms},          {.to = {.rotation = -2}, .time = 75ms},
    {.to = {.rotation = 2}, .time = 75ms},          {.to = {.y = 0, .rotation = 0}, .time = 75ms},
};

}  // namespace

bool is_gift_due(const Core& core) {
    // With no gift on record a default Date stands in for it. A gift exactly 24 hours old is
    // already due.
    return database::getGift(core).value_or(Date{}) <= core.platform.clock.date() - 24h;
}

GiftBox::GiftBox(Group& parent, StarCounter& star_counter)
    : Object(parent, star_counter.core), star_counter_(star_counter) {
    lid_.timer = every(3000ms, [this] { lid_.transition = animate(lid_).steps(wobble); });
    on_finger_down([this] {
        if (enabled && !opened_) open();
    });
}

Image& GiftBox::add_part(const std::string& part, double width, double opacity) {
    return add_image(part, *this,
                     {.image = fmt::format("images/gift/gift_{}.png", part),
                      .width = width,
                      .height = 56,
                      .alpha = opacity,
                      .anchor_x = 1});
}

void GiftBox::open() {
    opened_ = true;
    // The day's gift is spent from here on, so its stars must not depend on their landing.
    star_counter_.practice.lib_coins.promise(stars);
    database::create(core);
    database::setGift(core, platform().clock.date());

    // The timer goes first, or its next wobble would replace the lid's flight.
    lid_.timer.cancel();
    lid_.transition = animate(lid_)
                          .to({.x = -50, .y = 8, .rotation = -57}, 300ms)
                          .wait(250ms)
                          .to({.alpha = 0}, 100ms);
    open_back_.transition = animate(open_back_).to({.alpha = 1}, 500ms).on(box_back_).hide();

    Tween opening = animate(open_front_).wait(250ms).to({.alpha = 1}, 300ms).on(box_front_).hide();
    // The first star pops after 250 + 300 = 550 ms, the others at 1550 and 2550 ms, and on_emptied
    // follows at 3550 ms.
    for (int star = 0; star < stars; ++star) opening.call([this] { pop_star(); }).wait(1000ms);
    transition = opening.call([this] { on_emptied(); });
    on_opened();
}

void GiftBox::pop_star() {
    star_counter_.gift_coins(1, *this, {.x = -30, .y = -7});
    open_front_.to_front();
    on_star();
}

}  // namespace zarvelo
