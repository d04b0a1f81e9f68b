#pragma once

#include "platform/render/bitmap.hpp"

namespace zarvelo {

/// All of a picture, in fractions of its size.
inline constexpr Bounds whole_picture{0, 0, 1, 1};

/// How a texture is read. `exact` is the cheapest, and looks like `smooth` where each of its pixels
/// falls on one of the output's. `reduced` reads smaller copies, which are made at first need.
enum class Filter { exact, smooth, reduced };

/// Which parts of a bitmap are worth drawing, and which of those need no blending. Finding out
/// reads every pixel, so for a picture it is done beside the game, where the picture is decoded.
struct Ink {
    /// All of it is opaque.
    Ink() : bounds{whole_picture}, patches{{bounds, true}} {}
    /// Of a bitmap that holds `part` of a picture, in fractions of the picture.
    explicit Ink(const Bitmap& bitmap, const Bounds& part = whole_picture);

    bool opaque = true;
    /// Around the patches.
    Bounds bounds;
    /// In fractions of the picture: the opaque ones, which filtering leaves opaque, first.
    std::vector<Bitmap::Patch> patches;
};

/// A picture, or the part of it that shows, in the memory of the current OpenGL context.
class Texture {
public:
    explicit Texture(const Bitmap& bitmap) : Texture(bitmap, Ink(bitmap)) {}
    /// The bitmap is `part` of the picture, in fractions of it.
    Texture(const Bitmap& bitmap, Ink ink, const Bounds& part = whole_picture);
    /// An opaque one, to be drawn into.
    explicit Texture(Size pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    static int max_side();

    /// Shows another bitmap of the same size. The driver keeps the memory, which is much quicker
    /// than a new texture's.
    void refill(const Bitmap& bitmap, Ink ink, const Bounds& part = whole_picture);

    /// In pixels.
    Size size() const { return size_; }
    /// Of the whole picture, in pixels.
    Size picture_size() const {
        return {size_.width / part_.width(), size_.height / part_.height()};
    }
    /// Drawing beyond it would show the edge of the part that is held.
    const Bounds& part() const { return part_; }
    /// Where a point of the picture, in fractions of it, is read.
    Point read_at(Point fraction) const {
        return {(fraction.x - part_.left) / part_.width(),
                (fraction.y - part_.top) / part_.height()};
    }
    bool opaque() const { return ink_.opaque; }
    /// The part that is worth drawing, in fractions of the picture.
    const Bounds& inked() const { return ink_.bounds; }
    const std::vector<Bitmap::Patch>& patches() const { return ink_.patches; }
    std::size_t bytes() const;

    void bind(int unit, Filter filter = Filter::smooth);

private:
    friend class Target;

    Texture(Size size, const Pixel* pixels);

    unsigned id_ = 0;
    Size size_;
    Bounds part_ = whole_picture;
    Ink ink_;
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
