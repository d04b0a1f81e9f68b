/*
 * Finds PNG files by name and learns their size from the first bytes, without decoding them.
 * Images::find answers resources from a map and probes documents afresh each time; probe tries the
 * "-hd" variant first on a dense screen, then the plain name, and reports sizes in points.
 */
#include "platform/display/images.hpp"

#include "platform/display/screen.hpp"
#include "platform/log.hpp"
#include "platform/storage/files.hpp"

namespace zarvelo {
namespace {

// Every PNG file begins with these bytes, followed by its width and height.
constexpr std::string_view png_start{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
// The 16 fixed bytes, then 4 for the width and 4 for the height: 24 in all.
constexpr std::size_t png_header_size = png_start.size() + 8;

unsigned big_endian(std::string_view bytes) {
    unsigned value = 0;
    // The cast stops bytes from 0x80 up from being sign-extended where char is signed. Bytes 0, 0,
    // 2, 0 give 512.
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::string hd_variant(std::string_view name) {
    // "menu.png" becomes "menu-hd.png". Without a dot rfind gives npos, and min turns that into
    // the end of the name.
    return std::string(name).insert(std::min(name.rfind('.'), name.size()), "-hd");
}

}  // namespace

std::optional<Size> png_claimed_pixels(std::string_view header) {
    if (header.size() < png_header_size || !header.starts_with(png_start)) return std::nullopt;
    const unsigned width = big_endian(header.substr(png_start.size(), 4));
    const unsigned height = big_endian(header.substr(png_start.size() + 4, 4));
    return Size{static_cast<double>(width), static_cast<double>(height)};
}

std::optional<Size> png_pixels(std::string_view header) {
    const auto pixels = png_claimed_pixels(header);
    // Zero sides are refused, and a side of 4096 is the largest that passes.
    if (!pixels || std::min(pixels->width, pixels->height) == 0 ||
        std::max(pixels->width, pixels->height) > Images::max_side) {
        return std::nullopt;
    }
    return pixels;
}

std::shared_ptr<const ImageFile> Images::find(std::string_view name, Directory directory) {
    if (directory == Directory::documents) return probe(name, directory);
    auto known = resources_.find(name);
    // A null result is stored too, so a missing resource is neither read nor logged again.
    if (known == resources_.end()) known = resources_.emplace(name, probe(name, directory)).first;
    return known->second;
}

std::shared_ptr<const ImageFile> Images::probe(std::string_view name, Directory directory) {
    for (const bool hd : {true, false}) {
        if (hd && !screen_.hd()) continue;
        const std::string variant = hd ? hd_variant(name) : std::string(name);
        if (const auto pixels =
                png_pixels(files_.read_start(variant, directory, png_header_size))) {
            const double density = hd ? 2 : 1;
            // An "-hd" file 200 pixels wide measures 100 points, the same as a plain file of 100
            // pixels.
            const Size size{pixels->width / density, pixels->height / density};
            return std::make_shared<ImageFile>(
                ImageFile{std::string(name), variant, directory, size});
        }
    }
    log_.missing_asset(name);
    return nullptr;
}

}  // namespace zarvelo
