#pragma once

#include "platform/render/batches.hpp"
#include "platform/render/textures.hpp"
#include "platform/render/viewport.hpp"

namespace zarvelo {

/// Draws a DrawList with OpenGL ES 2. Its context must be current whenever it is used or destroyed.
class Renderer {
public:
    explicit Renderer(Platform& platform) : platform_(platform), textures_(platform) {}

    void draw_to_window(const DrawList& list, const Viewport& viewport);
    Bitmap draw_to_bitmap(const DrawList& list, const Viewport& viewport);
    /// Of the latest frame.
    std::size_t draw_calls() const { return draw_calls_; }

    Textures& textures() { return textures_; }
    /// An earlier frame of the whole screen, which is drawn only once.
    Texture& still(const std::shared_ptr<const DrawList>& frame, Size pixels);

private:
    Batches paint(const DrawList& list, const Viewport& viewport);

    Platform& platform_;
    Textures textures_;
    Shaders shaders_;
    std::size_t draw_calls_ = 0;
};

}  // namespace zarvelo
