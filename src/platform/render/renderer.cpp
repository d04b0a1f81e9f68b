/*
 * Draws a list of commands to the window, into a bitmap or into a kept texture. Painting readies
 * the textures and sorts commands into batches, which are then drawn. A frame ends after its
 * batches are drawn, since that may free textures they use.
 */
#include "platform/render/renderer.hpp"

#include "platform/platform.hpp"
#include "platform/render/painter.hpp"

namespace zarvelo {

void Renderer::draw_to_window(const DrawList& list, const Viewport& viewport) {
    draw_calls_ = paint(list, viewport).draw(shaders_, viewport.output, FirstRow::bottom);
    textures_.end_frame();
}

Bitmap Renderer::draw_to_bitmap(const DrawList& list, const Viewport& viewport) {
    const Batches batches = paint(list, viewport);
    Texture texture(viewport.output);
    const Target target(texture);
    draw_calls_ = batches.draw(shaders_, viewport.output, FirstRow::top);
    textures_.end_frame();
    return target.read();
}

Texture& Renderer::still(const std::shared_ptr<const DrawList>& frame, Size pixels) {
    // The callback runs only when the texture has to be made. It doesn't end the frame, because an
    // outer frame may be halfway through painting.
    return textures_.still(frame, pixels, [&](Texture& texture) {
        const Batches batches = paint(*frame, {platform_.screen.actual(), pixels});
        const Target target(texture);
        batches.draw(shaders_, pixels, FirstRow::top);
    });
}

/// Painting may draw a still, and so comes before a frame's own target is chosen.
Batches Renderer::paint(const DrawList& list, const Viewport& viewport) {
    Batches batches;
    Painter painter(*this, viewport, batches);
    textures_.prepare(painter.pictures_in(list));
    for (const auto& command : list.commands) std::visit(painter, command);
    return batches;
}

}  // namespace zarvelo
