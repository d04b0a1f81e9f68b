/*
 * Turns a finished search into pictures and touch circles. Box backs and sweets share one layer,
 * with jars and box fronts in another, and the circles have a group of their own. A touch on a
 * circle asks the panel whether the kind is still wanted, and only then reports the find through
 * `on_find`.
 */
#include "minigames/minigame_3/sweet_level.hpp"

#include "minigames/minigame_3/pictures.hpp"

namespace zarvelo {
namespace {

constexpr Millis fade{500};

}  // namespace

// The panel reads the member `search`, because the parameter of that name has been moved from by
// then. This relies on `search` being declared before `header`.
SweetLevel::SweetLevel(Group& parent, Core& core, Search search, const DebugPrinter& print)
    : Object(parent, core),
      search(std::move(search)),
      header(add_item("header", add<TargetPanel>(core, this->search.targets))),
      print_(print) {
    stock_shelves();
    alpha = 0;
    transition = animate(*this).to({.alpha = 1}, fade, easing::in_sine);
}

void SweetLevel::stock_shelves() {
    const auto show = [](Group& layer, std::string_view name, const Bounds& place) {
        zarvelo::add_image(layer, shop_picture(name, place));
    };
    for (const Jar& jar : search.shelves.jars) {
        show(game_front_, fmt::format("jar{}", jar.kind), jar.bounds());
        if (jar.corked) show(game_front_, fmt::format("cork{}", jar.kind), jar.cork());
    }
    // The backs must be in the layer before the sweets, so that boxed sweets come to lie on top of
    // them.
    for (const SweetBox& box : search.shelves.boxes) {
        show(game_, fmt::format("box{}_back", box.kind), box.back());
        show(game_front_, fmt::format("box{}_front", box.kind), box.front());
    }
    for (int number = 0; const Sweet& sweet : search.shelves.sweets) {
        add_sweet(sweet, ++number);
        if (search.is_target(sweet.kind)) add_circle(sweet, number);
    }
}

void SweetLevel::add_sweet(const Sweet& sweet, int number) {
    Image& image = add_image(fmt::format("sweet_{}", number), game_,
                             shop_picture(fmt::format("sweet{}", sweet.kind), sweet.bounds()));
    // Each loose sweet goes behind everything so far, while boxed ones stay in front in the order
    // of placing. `copies_in_view` counts on this stacking.
    if (!sweet.boxed) image.to_back();
}

void SweetLevel::add_circle(const Sweet& sweet, int number) {
    print_("TOUCHABLE SWEET {}{}", sweet.boxed ? "IN BOX " : "", number);
    const Bounds bounds = sweet.bounds();
    // The longer side sets the size: a sweet of 36 by 14 gets a radius of 18, which makes flat
    // ones easier to hit.
    auto& circle = sweets_.add<Circle>(std::max(bounds.width(), bounds.height()) / 2);
    add_item(fmt::format("sweet_touch_{}", number), circle).set_position(bounds.centre());
    circle.visible = false;
    circle.hit_testable = true;
    circle.on_touch = [this, &circle, kind = sweet.kind](const Touch& touch) {
        if (touch.began()) on_sweet_touch(kind, circle);
        return true;
    };
    circles_.push_back({sweet.kind, &circle});
}

void SweetLevel::on_sweet_touch(int kind, Circle& circle) {
    // A finger that slips off a right sweet has made no wrong tap.
    circle.take_focus();
    // Further copies of a kind already found end here, so a target counts once.
    if (!header.tick_off(kind)) return;
    // Every copy makes way, or one of them might keep the taps from a sweet that is still wanted.
    for (const TouchCircle& copy : circles_) {
        if (copy.id == kind) copy.circle->to_back();
    }
    // `on_find` has to be set before the first touch, as calling an empty function throws.
    on_find(circle.position());
}

void SweetLevel::clear_level() {
    print_("CLEARING LEVEL");
    // The circles go at once, so nothing can be found while the pictures are still fading.
    sweets_.remove();
    transition = animate(*this).to({.alpha = 0}, fade, easing::out_sine).remove();
}

}  // namespace zarvelo
