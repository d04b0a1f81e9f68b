#pragma once

// A server chooses both the names and the bytes of what is downloaded, and neither is trusted.

#include <optional>
#include <string_view>

#include "platform/display/images.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo {
struct Core;
}

namespace zarvelo::downloads {

/// What follows the last "/" of an address.
constexpr std::string_view last_segment(std::string_view address) {
    return address.substr(address.rfind('/') + 1);
}

/// Whether `name` can only mean one file in the folder that it is put in.
bool is_plain_name(std::string_view name);

/// A version that the server wants to hear again. Nothing when it is too long for a request.
std::optional<std::string> version_in(const Json& record, std::string_view key);

enum class PictureFault { not_whole, too_large };

/// Why `bytes` are not worth keeping as a picture: a PNG that is whole, can be decoded and is no
/// wider or taller than `max_side`. Nothing when they are.
std::optional<PictureFault> picture_fault(std::string_view bytes,
                                          double max_side = Images::max_side);
bool is_picture(std::string_view bytes, double max_side = Images::max_side);
/// Whether a document still holds such a picture. One that is damaged is to be fetched again.
bool has_picture(const Core& core, std::string_view name, double max_side = Images::max_side);

}  // namespace zarvelo::downloads
