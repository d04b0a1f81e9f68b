/*
 * Works out what jars, corks and box fronts cover, and which sweets show enough to be found. The
 * order of placing stands in for depth, so it must agree with the order in which the pictures are
 * stacked.
 */
#include "minigames/minigame_3/shelves.hpp"

namespace zarvelo {
namespace {

/// The most that may be hidden of a sweet that a child is asked to find.
constexpr double most_hidden = 0.35;

double area(const Bounds& bounds) {
    return bounds.width() * bounds.height();
}

bool in_plain_view(const Shelves& shelves, std::size_t index) {
    const Bounds bounds = shelves.sweets[index].bounds();
    double hidden = 0;
    for (std::size_t i = 0; i < shelves.sweets.size(); ++i) {
        const Sweet& other = shelves.sweets[i];
        // A boxed sweet hides whatever was placed before it. A loose one hides only loose sweets
        // placed after it.
        if (other.boxed ? i > index : i < index && !shelves.sweets[index].boxed) {
            hidden += area(bounds.overlap(other.bounds()));
        }
    }
    for (const Jar& jar : shelves.jars) {
        if (jar.corked) hidden += area(bounds.overlap(jar.cork()));
    }
    // Overlaps are simply added up, so a spot covered twice counts twice. A sweet of 20 by 20 may
    // lose about 140 of its 400.
    return hidden <= most_hidden * area(bounds);
}

}  // namespace

Bounds Jar::bounds() const {
    return standing_at(foot, {stock::jar_width, stock::jars.at(kind - 1).height});
}

Bounds Jar::cork() const {
    const Point rise{0, stock::jars.at(kind - 1).cork_rise};
    return Bounds::around(bounds().centre() - rise, stock::cork_size);
}

Bounds SweetBox::front() const {
    const Point offset{(shape().back.width - shape().front.width) / 2, shape().front_offset};
    return standing_at(foot + offset, shape().front);
}

std::vector<Sweet> Shelves::copies_in_view(int kind) const {
    std::vector<Sweet> copies;
    for (std::size_t i = 0; i < sweets.size(); ++i) {
        if (sweets[i].kind == kind && in_plain_view(*this, i)) copies.push_back(sweets[i]);
    }
    return copies;
}

}  // namespace zarvelo
