/*
 * Draws a fake ad over the screen and reports how it ended. The constructor adds the labels and
 * then either ten still shapes or, for both kinds of video, a countdown with bursts of growing
 * shapes. The countdown ends in `finish(true)` and the close label calls `finish(false)`; an
 * interstitial without video has no countdown and waits to be closed.
 */
#include "lib_ads/simulated_ad_screen.hpp"

#include "core/core.hpp"
#include "platform/text/text.hpp"

namespace zarvelo {
namespace {

constexpr int shapes_at_a_time = 10;
/// No shape reaches up into this strip.
constexpr double title_height = 50;

const char* title_of(AdType type) {
    if (type == AdType::rewarded_video) return "REWARDED VIDEO";
    return type == AdType::interstitial_video ? "INTERSTITIAL VIDEO" : "INTERSTITIAL";
}

}  // namespace

SimulatedAdScreen::SimulatedAdScreen(Group& parent, Core& core, AdType ad_type,
                                     const std::optional<std::string>& provider, Finish on_finish)
    : Object(parent, core), on_finish_(std::move(on_finish)) {
    name = "simulated_ad";
    set_position(Screen::centre);
    core.KEY_EVENT_BLOCKED.hold(*this);
    creative.swallow_touches();

    add_label("title", title_of(ad_type), 20, {0, area_.top + 20});
    if (provider) add_label("provider", "<= " + *provider + " =>", 14, {0, area_.top + 40});
    add_label("close", "X", 16, {area_.right - 20, area_.top + 20}).on_touch =
        [this](const Touch& touch) {
            if (touch.began()) finish(false);
            return true;
        };

    if (ad_type == AdType::interstitial) {
        load_static_content();
    } else {
        play();
        load_video_content();
    }
}

Text& SimulatedAdScreen::add_label(const std::string& key, std::string text, double font_size,
                                   Point position) {
    Text& label =
        add<Text>(std::move(text), TextStyle{.font = system_font_bold, .size = font_size});
    label.color = black;
    label.set_position(position);
    return add_item(key, label);
}

void SimulatedAdScreen::play() {
    Text& countdown = add_label("timer", std::to_string(play_time), 16, {});
    // With `play_time` at 3, the label goes through 2, 1 and 0, and the video ends after three
    // seconds. `finish` comes last because it destroys the screen.
    every(1s, [this, &countdown] {
        countdown.set_text(std::to_string(--play_time));
        if (play_time == 0) finish(true);
    });
}

void SimulatedAdScreen::load_video_content() {
    Text& cntr = add_label("cntr", "0", 10, {0, area_.bottom - 10});
    every(50ms, [this, &cntr] {
        const Mould mould = next_mould();
        const Millis time{platform().scenery_random.between(1000, 3000)};
        for (int i = 0; i < shapes_at_a_time; ++i) {
            Figure& shape = add_shape(mould);
            shape.visible = false;
            shape.set_scale(0.1);
            animate(shape)
                .wait(i * time / shapes_at_a_time)
                .show()
                .to({.scale = 1}, time, easing::out_sine)
                .remove();
        }
        cntr.set_text(std::to_string(content.children().size()));
    });
}

void SimulatedAdScreen::load_static_content() {
    for (int i = 0; i < shapes_at_a_time; ++i) add_shape(next_mould());
}

SimulatedAdScreen::Mould SimulatedAdScreen::next_mould() {
    Random& chance = platform().scenery_random;
    const int radius = chance.between(30, 60);
    // The margins keep the whole circle in the area: with a radius of 40, the centre lies at least
    // 90 below the top, which leaves the title strip of 50 free. Every third mould is square, so a
    // still ad has three squares among its ten shapes.
    return {.radius = radius,
            .centre = {chance.real(area_.left + radius, area_.right - radius),
                       chance.real(area_.top + title_height + radius, area_.bottom - radius)},
            .rotation = 20.0 * chance.between(0, 18),
            .square = ++moulds_ % 3 == 0};
}

Figure& SimulatedAdScreen::add_shape(const Mould& mould) {
    // The square just fits into the circle: radius 50 gives a side of 70.71 and half a diagonal of
    // 50. It therefore keeps within the margins of `next_mould` at any rotation.
    const double side = 1.4142 * mould.radius;
    Figure& shape = mould.square ? static_cast<Figure&>(content.add<Rect>(Size{side, side}))
                                 : content.add<Circle>(mould.radius);
    shape.name = "content_" + std::to_string(++shapes_);
    shape.color = random_color();
    shape.rotation = mould.rotation;
    shape.set_position(mould.centre);
    return shape;
}

Color SimulatedAdScreen::random_color() const {
    Random& chance = platform().scenery_random;
    return {chance.real(), chance.real(), chance.real()};
}

void SimulatedAdScreen::finish(bool success) {
    // Called first, while the screen and the callback that it owns still exist.
    on_finish_(success);
    destroy();
}

}  // namespace zarvelo
