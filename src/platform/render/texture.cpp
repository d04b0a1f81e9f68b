/*
 * Keeps pictures in GL textures and lets drawing go into one. A texture remembers which part of
 * its picture it holds and where the ink is, both in fractions of the whole picture. Its filter
 * and its smaller copies are set up lazily in bind(). A Target redirects drawing for as long as it
 * lives, and can read the result back.
 */
#include "platform/render/texture.hpp"

#include <utility>

#include <GLES2/gl2.h>
#include <SDL_video.h>

namespace zarvelo {

Texture::Texture(Size size, const Pixel* pixels) : size_(size) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // GL's default filter expects smaller copies, and a texture without them would read as black.
    // Linear also matches the initial filter_, so bind() can skip a first smooth request.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(size.width),
                 static_cast<int>(size.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Texture::Texture(Size pixels) : Texture(pixels, nullptr) {}

Ink::Ink(const Bitmap& bitmap, const Bounds& part) : opaque(bitmap.opaque()) {
    // Filtering spreads the ink a little. A cell of this size is worth a quad of its own.
    constexpr int spread = 2, cell = 32;
    // For the right half of a picture in a bitmap 100 pixels wide, a pixel is 0.005 of the
    // picture, so x = 20 lands at 0.5 + 0.1 = 0.6.
    const Point scale{part.width() / bitmap.width, part.height() / bitmap.height};
    const auto in_picture = [&](double x, double y) {
        return Point{part.left + x * scale.x, part.top + y * scale.y};
    };
    for (Bitmap::Patch patch : bitmap.patches(cell, spread)) {
        const Point from = in_picture(patch.area.left, patch.area.top);
        const Point to = in_picture(patch.area.right, patch.area.bottom);
        patch.area = {from.x, from.y, to.x, to.y};
        bounds.include(patch.area);
        patches.push_back(patch);
    }
}

Texture::Texture(const Bitmap& bitmap, Ink ink, const Bounds& part)
    : Texture({1.0 * bitmap.width, 1.0 * bitmap.height}, bitmap.pixels.data()) {
    part_ = part;
    ink_ = std::move(ink);
}

void Texture::refill(const Bitmap& bitmap, Ink ink, const Bounds& part) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // The smaller copies still show the old bitmap, so the next reduced bind() makes them anew.
    // size_ is left alone, which is why the new bitmap must have the same size.
    has_mipmaps_ = false;
    part_ = part;
    ink_ = std::move(ink);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

int Texture::max_side() {
    int side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

std::size_t Texture::bytes() const {
    const auto plain = static_cast<std::size_t>(size_.width * size_.height) * sizeof(Pixel);
    // Each smaller copy has a quarter of the pixels of the one before: 1/4 + 1/16 + ... comes to a
    // third.
    return has_mipmaps_ ? plain + plain / 3 : plain;
}

void Texture::bind(int unit, Filter filter) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
    if (filter == Filter::reduced && !has_mipmaps_) {
        // Without this, only a picture whose sides are powers of two may have them.
        has_mipmaps_ = SDL_GL_ExtensionSupported("GL_OES_texture_npot");
        if (!has_mipmaps_) return bind(unit, Filter::smooth);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // GL stores the filter with the texture, so an unchanged one needs no calls.
    if (std::exchange(filter_, filter) == filter) return;
    const int plain = filter == Filter::exact ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == Filter::reduced ? GL_LINEAR_MIPMAP_LINEAR : plain);
}

Target::Target(Texture& texture) : size_(texture.size()) {
    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id_, 0);
}

// Deleting the bound framebuffer makes GL return to the default one. Targets therefore don't nest:
// the end of an inner one leads to the window, not to the outer one.
Target::~Target() {
    glDeleteFramebuffers(1, &id_);
}

// Reads whichever framebuffer is bound, so this target must still be the current one.
Bitmap Target::read() const {
    Bitmap bitmap(static_cast<int>(size_.width), static_cast<int>(size_.height));
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return bitmap;
}

}  // namespace zarvelo
