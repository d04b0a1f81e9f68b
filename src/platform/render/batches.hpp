#pragma once

#include <array>
#include <vector>

#include "platform/render/shaders.hpp"
#include "platform/render/texture.hpp"

namespace zarvelo {

/// How triangles meet what is already there. Adding is `over` with an alpha of 0.
enum class Mixing { replace, over, multiply };

struct Brush {
    Fill fill = Fill::flat;
    Texture* texture = nullptr;
    Filter filter = Filter::smooth;
    Mixing mixing = Mixing::over;

    friend bool operator==(const Brush&, const Brush&) = default;
};

/// Where drawing may go: inside a box of whole pixels, and as far as every mask is bright.
struct Clip {
    struct Mask {
        Texture* texture;
        /// From pixels to fractions of the texture.
        Matrix from_pixels;
    };

    Bounds box;
    std::vector<Mask> masks;
};

/// Which way up an output is: a window's first row is its lowest.
enum class FirstRow { top, bottom };

/// A frame's triangles, in runs that take one draw call each.
class Batches {
public:
    /// Holds for what is added from now on. It must be called before anything is.
    void set_clip(const Clip& clip) { clips_.push_back(clip); }
    /// The corners go round the quad. One that replaces what is there, and is upright, leaves
    /// out what it hides of those before it.
    void add(const Brush& brush, const std::array<Vertex, 4>& quad);
    /// Forgets what was added so far, because the next quad hides it.
    void discard();

    /// Draws over black, and answers with the number of draw calls.
    std::size_t draw(Shaders& shaders, Size output, FirstRow first_row) const;

private:
    struct Batch {
        Brush brush;
        std::size_t clip;
        int first;
        int count;
        /// Quads that nothing is left of.
        int hidden = 0;
    };

    void hide_under(const Bounds& cover);
    bool cut(int first, const Bounds& clip_box, const Bounds& cover);

    std::vector<Vertex> vertices_;
    std::vector<Clip> clips_;
    std::vector<Batch> batches_;
};

}  // namespace zarvelo
