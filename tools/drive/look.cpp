/*
 * Describes the game's present state as JSON. The stage is drawn into a list of commands instead
 * of onto the screen, and that list is flattened into one array of nodes, in drawing order.
 */
#include "drive/look.hpp"

#include <nlohmann/json.hpp>

#include "platform/host/headless.hpp"

namespace zarvelo {
namespace {

using nlohmann::json;

json identify(const draw::Leaf::Shape& shape) {
    if (const auto* picture = std::get_if<draw::Picture>(&shape)) {
        return {{"image", picture->file->name}};
    }
    if (const auto* lettering = std::get_if<draw::Lettering>(&shape)) {
        return {{"text", lettering->layout->text}};
    }
    if (std::holds_alternative<draw::Disc>(shape)) return {{"shape", "circle"}};
    if (std::holds_alternative<draw::Polyline>(shape)) return {{"shape", "line"}};
    // Whatever matched nothing above ends up here, so a new kind of shape would be called a
    // rectangle until it gets its own line.
    return {{"shape", "rect"}};
}

void describe(const DrawList& list, double alpha, json& nodes) {
    for (const auto& command : list.commands) {
        const auto* leaf = std::get_if<draw::Leaf>(&command);
        if (!leaf) continue;
        if (const auto* still = std::get_if<draw::Still>(&leaf->shape)) {
            // A still holds a frame of its own, whose leaves join the same array. Opacity
            // multiplies on the way down: a leaf at 0.5 within a still at 0.5 is listed at 0.25.
            describe(*still->frame, alpha * leaf->alpha, nodes);
            continue;
        }
        const Matrix& m = leaf->matrix;
        json& node = nodes.emplace_back(identify(leaf->shape));
        node["w"] = leaf->size.width;
        node["h"] = leaf->size.height;
        node["alpha"] = alpha * leaf->alpha;
        node["m"] = {m.a, m.b, m.c, m.d, m.x, m.y};
    }
}

json describe(const Live& live) {
    return {{"nodes", live.nodes},         {"timers", live.timers}, {"tweens", live.tweens},
            {"listeners", live.listeners}, {"bodies", live.bodies}, {"channels", live.channels}};
}

}  // namespace

json look(Headless& host) {
    DrawList list;
    host.platform.stage.draw(list);
    // Made an array at once, so that an empty stage gives [] and not null.
    json nodes = json::array();
    describe(list, 1, nodes);
    return {{"nodes", std::move(nodes)},
            {"sounds", std::exchange(host.sounds, {})},
            {"urls", std::exchange(host.urls, {})},
            {"live", describe(host.live())}};
}

}  // namespace zarvelo
