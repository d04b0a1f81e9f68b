/*
 * Checks names, versions and pictures that come from a server. picture_fault gives new bytes the
 * full test, decoding included, while has_picture only repeats the cheap one of has_both_ends on a
 * stored file. A file that cannot be read counts as empty, and so as no picture.
 */
#include "core/downloads.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "platform/render/codec.hpp"

namespace zarvelo::downloads {
namespace {

constexpr std::size_t longest_name = 200;
constexpr std::size_t longest_version = 64;
constexpr std::string_view png_end = "IEND\xAE\x42\x60\x82";

bool has_both_ends(std::string_view png, double max_side) {
    const auto pixels = png_pixels(png);
    return pixels && std::max(pixels->width, pixels->height) <= max_side &&
           png.rfind(png_end) != png.npos;
}

}  // namespace

bool is_plain_name(std::string_view name) {
    // Taken as unsigned, the bytes of UTF-8 letters pass, as in "ä.png"; as signed chars they
    // would be negative and fail.
    const auto plain = [](unsigned char c) { return c >= ' ' && c != '/' && c != '\\'; };
    return !name.empty() && name.size() <= longest_name && name != "." && name != ".." &&
           std::ranges::all_of(name, plain);
}

std::optional<std::string> version_in(const Json& record, std::string_view key) {
    auto version = json::as_name(record, key);
    return version && version->size() <= longest_version ? version : std::nullopt;
}

std::optional<PictureFault> picture_fault(std::string_view bytes, double max_side) {
    // Size is judged first: a picture that claims 5000 pixels against a limit of 4096 is too_large
    // even when its end is missing, and is never decoded.
    const auto pixels = png_claimed_pixels(bytes);
    if (pixels && std::max(pixels->width, pixels->height) > max_side) {
        return PictureFault::too_large;
    }
    if (!has_both_ends(bytes, max_side) || !decode_png(bytes)) return PictureFault::not_whole;
    return std::nullopt;
}

bool is_picture(std::string_view bytes, double max_side) {
    return !picture_fault(bytes, max_side);
}

bool has_picture(const Core& core, std::string_view name, double max_side) {
    // It was decoded when it came, so a look at its ends will do.
    return has_both_ends(core.platform.files.read(name).value_or(""), max_side);
}

}  // namespace zarvelo::downloads
