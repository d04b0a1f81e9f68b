#pragma once

#include "platform/render/bitmap.hpp"

namespace zarvelo {

/// How a texture is read. `exact` is the cheapest, and looks like `smooth` where each of its pixels
/// falls on one of the output's. `reduced` reads smaller copies, which are made at first need.
enum class Filter { exact, smooth, reduced };

/// A picture in the memory of the current OpenGL context.
class Texture {
public:
    explicit Texture(const Bitmap& bitmap);
    /// An opaque one, to be drawn into.
    explicit Texture(Size pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    static int max_side();

    /// Shows another bitmap of the same size. The driver keeps the memory, which is much quicker
    /// than a new texture's.
    void refill(const Bitmap& bitmap);

    Size size() const { return size_; }
    bool opaque() const { return opaque_; }
    /// The part that is worth drawing, in fractions of the size.
    const Bounds& inked() const { return inked_; }
    /// That part in pieces, also in fractions: the opaque ones, which filtering leaves opaque,
    /// first.
    const std::vector<Bitmap::Patch>& patches() const { return patches_; }
    std::size_t bytes() const;

    void bind(int unit, Filter filter = Filter::smooth);

private:
    friend class Target;

    Texture(Size size, const Pixel* pixels);
    void learn(const Bitmap& bitmap);

    unsigned id_ = 0;
    Size size_;
    bool opaque_ = true;
    Bounds inked_{0, 0, 1, 1};
    std::vector<Bitmap::Patch> patches_{{inked_, true}};
    bool has_mipmaps_ = false;
    Filter filter_ = Filter::smooth;
};

/// While it exists, drawing goes into a texture, top row first, and not to the window.
class Target {
public:
    explicit Target(Texture& texture);
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target();

    Bitmap read() const;

private:
    unsigned id_ = 0;
    Size size_;
};

}  // namespace zarvelo
