#include "platform/render/codec.hpp"

#include <SDL_image.h>

#include "platform/display/images.hpp"
#include "platform/sdl.hpp"

namespace zarvelo {
namespace {

constexpr int jpeg_quality = 90;

Pixel premultiplied(Pixel pixel) {
    if (pixel.a == 255) return pixel;
    const auto scaled = [&](int value) {
        return static_cast<std::uint8_t>((value * pixel.a + 127) / 255);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

std::optional<Bitmap> decode_png(std::string_view bytes) {
    if (!png_pixels(bytes)) return std::nullopt;
    sdl::Surface surface{IMG_LoadTyped_RW(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, "PNG")};
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* from = static_cast<const Pixel*>(surface->pixels) + y * surface->pitch / 4;
        Pixel* to = &bitmap.at(0, y);
        for (int x = 0; x < bitmap.width; ++x) to[x] = premultiplied(from[x]);
    }
    return bitmap;
}

std::optional<std::string> encode(const Bitmap& opaque, std::string_view name) {
    const sdl::Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(opaque.pixels.data()), opaque.width, opaque.height, 32, opaque.width * 4,
        SDL_PIXELFORMAT_RGBA32)};
    // Room for a picture that does not compress at all.
    std::string bytes(opaque.pixels.size() * 5 + 4096, '\0');
    const sdl::Owned<SDL_RWops, SDL_RWclose> stream{
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()))};
    if (!surface || !stream) return std::nullopt;

    const bool jpeg = name.ends_with(".jpg") || name.ends_with(".jpeg");
    const int status = jpeg ? IMG_SaveJPG_RW(surface.get(), stream.get(), SDL_FALSE, jpeg_quality)
                            : IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE);
    if (status != 0) return std::nullopt;
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

}  // namespace zarvelo
