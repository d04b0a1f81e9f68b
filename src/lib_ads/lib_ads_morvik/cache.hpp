#pragma once

// Templates and pictures, kept for good and shared by all creatives. Their names come from the
// server, so a path is only ever made of a plain name.

#include <optional>
#include <string>
#include <string_view>

namespace zarvelo {
struct Core;
}

namespace zarvelo::house_ads::cache {

inline constexpr std::string_view folder = "xpcache/";

/// The document that holds the file `name`. Nothing unless that is a plain name.
std::optional<std::string> path_of(std::string_view name);

struct Download {
    /// A document.
    std::string filename;
    /// Without a scheme.
    std::string url;
};

/// The variant with this suffix of the picture at `url`. Nothing when it has no usable name.
std::optional<Download> picture_at(std::string url, std::string_view suffix = {});

/// A damaged file counts as missing, and so is fetched again.
bool has_template(const Core& core, std::string_view path, std::optional<double> least_version);

}  // namespace zarvelo::house_ads::cache
