/*
 * Fills the sky with drifting clouds and replaces those that leave. The constructor scatters the
 * first ones anywhere, and from then on each frame moves them, drops the ones past the right edge
 * and now and then lets a new one in from the left.
 */
#include "minigames/minigame_2/clouds.hpp"

#include "core/core.hpp"
#include "core/mathlib.hpp"
#include "minigames/frame/minigame.hpp"

namespace zarvelo {
namespace {

struct Kind {
    std::string_view image;
    Size size;
};

constexpr Kind kinds[] = {{"cloud1", {269, 113}}, {"cloud2", {188, 118}}, {"cloud3", {160, 69}}};
constexpr std::size_t most_clouds = 5;
constexpr int most_tries = 26;
constexpr double spacing = 100;

}  // namespace

Clouds::Clouds(Group& parent, Core& core)
    : Object(parent, core), chance_(platform().scenery_random) {
    for (std::size_t i = 0; i < most_clouds; ++i) try_cloud(Entry::anywhere);
    listen<Frame>([this](const Frame&) { drift(); });
}

void Clouds::try_cloud(Entry entry) {
    const Kind& kind = chance_.pick(kinds);
    const auto up_to = [this](double most) { return chance_.between(1, static_cast<int>(most)); };

    for (int tries = 0; tries < most_tries; ++tries) {
        const double across =
            entry == Entry::anywhere ? up_to(screen().width()) : -kind.size.width / 2;
        // A cloud from the left starts just out of sight, so its tries differ only in height.
        const Point place{screen().left() + across, screen().top() + up_to(screen().height())};
        const auto near = [place](const Cloud& cloud) {
            return pointInCircle(place, cloud.image->position(), spacing);
        };
        // Only centres are compared, so wide clouds may still overlap. If every try is too near
        // another cloud, none is added.
        if (std::ranges::any_of(clouds_, near)) continue;

        auto& image = add<Image>(minigame_picture(2, kind.image), kind.size);
        image.set_position(place);
        clouds_.push_back({image, chance_.between(2, 10) / 10.0});
        return;
    }
}

void Clouds::drift() {
    for (const auto& [image, speed] : clouds_) {
        image->x += speed;
        if (image->x > screen().right() + image->width / 2) image->remove();
    }
    // Entries are erased after the loop, since erasing inside it would upset the iteration.
    std::erase_if(clouds_, [](const Cloud& cloud) { return !cloud.image; });
    // With a place free, a cloud is tried about once in 50 frames.
    if (clouds_.size() < most_clouds && chance_.between(1, 50) == 1) {
        try_cloud(Entry::from_the_left);
    }
}

}  // namespace zarvelo
