/*
 * Turns PNG bytes into premultiplied pixels, and opaque pixels into the bytes of a PNG or JPEG.
 * Decoding runs in a fixed order: the size check, the header, a bitmap of the size the header
 * gives, the rows, and last the premultiplying. libpng pulls its input through a callback that
 * walks over the bytes in memory, and any error on the way ends in an empty result. Encoding lets
 * SDL_image write into a string that is then cut to length.
 */
#include "platform/render/codec.hpp"

#include <cstring>

#include <SDL_image.h>
#include <png.h>

#include "platform/display/images.hpp"
#include "platform/sdl.hpp"

namespace zarvelo {
namespace {

constexpr int jpeg_quality = 90;

/// An exact round(value * alpha / 255), and cheap enough for every pixel of a picture.
std::uint8_t times_alpha(unsigned value, unsigned alpha) {
    // With 200 and 128, the product is 25728, the sum 25828, and the result 100, as 100.39 rounds.
    // An alpha of 255 gives back the value itself.
    const unsigned product = value * alpha + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

void premultiply(std::vector<Pixel>& pixels) {
    for (Pixel& pixel : pixels) {
        pixel = {times_alpha(pixel.r, pixel.a), times_alpha(pixel.g, pixel.a),
                 times_alpha(pixel.b, pixel.a), pixel.a};
    }
}

struct Source {
    std::string_view bytes;
    std::size_t read = 0;
};

void read_source(png_structp png, png_bytep data, std::size_t size) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    // `read` never passes the end, so the subtraction cannot wrap, while `read + size` might.
    // `png_error` does not return, so the copy below is never reached with too few bytes.
    if (size > source.bytes.size() - source.read) png_error(png, "the file ends early");
    std::memcpy(data, source.bytes.data() + source.read, size);
    source.read += size;
}

[[noreturn]] void give_up(png_structp png, png_const_charp) {
    // libpng forbids an error handler to return. The jump lands in whichever of the two readers
    // below armed `setjmp` last.
    png_longjmp(png, 1);
}

void ignore(png_structp, png_const_charp) {}

/// Reads with libpng's own calls, which are a quarter faster than its simple ones.
struct Decoder {
    Decoder() : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, give_up, ignore)) {
        if (png) info = png_create_info_struct(png);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

    png_structp png;
    png_infop info = nullptr;
};

// libpng reports an error by jumping back to `setjmp`. Nothing in these frames needs destroying,
// so nothing is skipped.

/// Asks for rows of 8-bit RGBA, whatever the file holds.
bool read_header(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    // Palettes, small grey depths and transparent colours become full 8-bit channels. The calls
    // after it deal with 16-bit samples, grey, and files without alpha, which count as opaque.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The rows are written straight into a `Bitmap`, so a row of any other length must be refused.
    return png_get_rowbytes(png, info) == png_get_image_width(png, info) * sizeof(Pixel);
}

bool read_rows(png_structp png, png_bytepp rows) {
    // Armed anew, because the frame that `read_header` saved is gone once it returns.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<Bitmap> decode_png(std::string_view bytes) {
    if (!png_pixels(bytes)) return std::nullopt;
    Decoder decoder;
    if (!decoder.png || !decoder.info) return std::nullopt;
    // libpng keeps a pointer to this, so it has to live until the last row is read.
    Source source{bytes};
    png_set_read_fn(decoder.png, &source, read_source);
    if (!read_header(decoder.png, decoder.info)) return std::nullopt;

    Bitmap bitmap(static_cast<int>(png_get_image_width(decoder.png, decoder.info)),
                  static_cast<int>(png_get_image_height(decoder.png, decoder.info)));
    std::vector<png_bytep> rows(bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        rows[y] = reinterpret_cast<png_bytep>(&bitmap.at(0, y));
    }
    if (!read_rows(decoder.png, rows.data())) return std::nullopt;
    premultiply(bitmap.pixels);
    return bitmap;
}

std::optional<std::string> encode(const Bitmap& opaque, std::string_view name) {
    // The surface borrows the bitmap's pixels instead of copying them.
    const sdl::Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(opaque.pixels.data()), opaque.width, opaque.height, 32, opaque.width * 4,
        SDL_PIXELFORMAT_RGBA32)};
    // Room for a picture that does not compress at all.
    std::string bytes(opaque.pixels.size() * 5 + 4096, '\0');
    // The stream writes into the string's own buffer, which must not be resized before the saving
    // is done.
    const sdl::Owned<SDL_RWops, SDL_RWclose> stream{
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()))};
    if (!surface || !stream) return std::nullopt;

    const bool jpeg = name.ends_with(".jpg") || name.ends_with(".jpeg");
    const int status = jpeg ? IMG_SaveJPG_RW(surface.get(), stream.get(), SDL_FALSE, jpeg_quality)
                            : IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE);
    if (status != 0) return std::nullopt;
    // `SDL_FALSE` left the stream open, so its position still tells how many bytes were written.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

}  // namespace zarvelo
