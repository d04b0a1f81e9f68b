#include "platform/render/codec.hpp"

#include <SDL_image.h>
#include <png.h>

#include "platform/display/images.hpp"
#include "platform/sdl.hpp"

namespace zarvelo {
namespace {

constexpr int jpeg_quality = 90;

Pixel premultiplied(Pixel pixel) {
    if (pixel.a == 255) return pixel;
    if (pixel.a == 0) return {};
    const auto scaled = [&](int value) {
        return static_cast<std::uint8_t>((value * pixel.a + 127) / 255);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

std::optional<Bitmap> decode_png(std::string_view bytes) {
    if (!png_pixels(bytes)) return std::nullopt;
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    const bool has_alpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;

    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        return std::nullopt;
    }
    if (has_alpha) {
        for (Pixel& pixel : bitmap.pixels) pixel = premultiplied(pixel);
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
