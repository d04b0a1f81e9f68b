/*
 * Owns the display tree and the nodes removed from it, which live on until `sweep`.
 */
#include "platform/display/stage.hpp"

namespace zarvelo {

Stage::Stage(Platform& platform)
    : root_(platform), content_(root_.add<Group>()), system_(root_.add<Group>()) {}

void Stage::draw(DrawList& list) const {
    list.commands.clear();
    root_.draw(list, {}, 1);
}

std::vector<Weak<Node>> Stage::listeners_at(Point point) {
    std::vector<Weak<Node>> listeners;
    root_.hit_test(point, listeners);
    return listeners;
}

// Swaps the list out before clearing it, so that nodes buried meanwhile go into a fresh one.
void Stage::sweep() {
    // A destructor may remove further nodes.
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

}  // namespace zarvelo
