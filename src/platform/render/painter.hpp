#pragma once

#include "platform/display/draw_list.hpp"
#include "platform/render/batches.hpp"
#include "platform/render/textures.hpp"
#include "platform/render/viewport.hpp"

namespace zarvelo {

class Renderer;

/// Turns one frame's commands into triangles, and leaves out what would not show.
class Painter {
public:
    Painter(Renderer& renderer, const Viewport& viewport, Batches& batches);

    /// The files that are likely to be drawn as they are.
    std::vector<Sighting> pictures_in(const DrawList& list) const;

    void operator()(const draw::Leaf& leaf);
    void operator()(const draw::BeginMask& mask);
    void operator()(const draw::EndMask&);

private:
    /// A leaf on the output.
    struct Placed {
        /// From its centre to pixels.
        Matrix matrix;
        Bounds area;
        /// Premultiplied.
        Color tint;
        Blend blend;
    };

    Placed place(const draw::Leaf& leaf) const;
    /// In fractions of the file: what a texture must hold of it.
    Bounds seen_part(const Placed& leaf, const draw::Picture& picture) const;

    void paint(const Placed& leaf, const draw::Picture& picture);
    void paint(const Placed& leaf, const draw::Box& box);
    void paint(const Placed& leaf, const draw::Disc&);
    void paint(const Placed& leaf, const draw::Polyline& line);
    void paint(const Placed& leaf, const draw::Lettering& lettering);
    void paint(const Placed& leaf, const draw::Still& still);

    void add_texture(const Placed& leaf, Texture& texture, const Bounds& source);
    void add_warped(const Placed& leaf, Texture& texture, const draw::Picture& picture);
    void add_rounded(const Placed& leaf, Point radii);
    void add_quad(const Placed& leaf, Brush brush, const Bounds& source, bool opaque);
    bool shows(const Bounds& pixels) const { return !clip().box.overlap(pixels).empty(); }
    const Clip& clip() const { return clips_.back(); }

    Renderer& renderer_;
    const Viewport& viewport_;
    Batches& batches_;
    std::vector<Clip> clips_;
};

}  // namespace zarvelo
