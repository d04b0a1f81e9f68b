#pragma once

#include <map>

#include "platform/storage/json.hpp"

namespace zarvelo::house_ads {

/// What the rating widget shows. A half that is switched off, or has no number, is absent.
struct Rating {
    std::optional<double> stars, users;
};

/// One advert as the server describes it.
struct CreativeData {
    /// By image key: a picture's address, without its scheme.
    using Assets = std::map<std::string, std::string, std::less<>>;

    static constexpr std::size_t max_assets = 64;

    std::optional<std::string> template_name;
    /// The oldest version of the template that will do.
    std::optional<double> tpl_version;
    std::optional<Assets> assets;
    /// The first value among the assets that is no text, or is one too many.
    std::optional<std::string> bad_asset;
    /// What the action control opens.
    std::string url;
    std::optional<std::string> sku;
    Rating rating;
};

/// A field of the wrong type counts as missing.
CreativeData read_creative(const Json& record);

}  // namespace zarvelo::house_ads
