#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/bitmap.hpp"

namespace zarvelo {

/// Nothing, unless `bytes` are a whole PNG file of a sane size.
std::optional<Bitmap> decode_png(std::string_view bytes);

/// The bytes of a file called `name`: a JPEG if its suffix says so, else a PNG.
std::optional<std::string> encode(const Bitmap& opaque, std::string_view name);

}  // namespace zarvelo
