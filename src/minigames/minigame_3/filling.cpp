/*
 * Deals kinds of sweets and records each one placed, which is what `is_new` judges the next draws
 * by.
 */
#include "minigames/minigame_3/filling.hpp"

#include <ranges>

#include <fmt/core.h>

namespace zarvelo {
namespace {

constexpr int recent_count = 10;

}  // namespace

int Filling::draw(std::span<const int> kinds) {
    return kinds.empty() ? random.between(1, stock::sweet_kinds) : random.pick(kinds);
}

void Filling::place(const Sweet& sweet) {
    shelves.sweets.push_back(sweet);
    trace(fmt::format("Placing sweet {}. Choosen: {}", shelves.sweets.size(), sweet.kind));

    if (used_.set(sweet.kind - 1).all()) {
        trace(fmt::format("SWEETS FULL at sweet {}", shelves.sweets.size()));
        // A new round begins with all kinds unused, but `recent_`, rebuilt below from the list
        // itself, still holds back the latest ones.
        used_.reset();
    }
    recent_.reset();
    for (const Sweet& last :
         shelves.sweets | std::views::reverse | std::views::take(recent_count)) {
        recent_.set(last.kind - 1);
    }
}

}  // namespace zarvelo
