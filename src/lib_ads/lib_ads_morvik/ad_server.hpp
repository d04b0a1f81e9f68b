#pragma once

#include "lib_ads/lib_ads_morvik/events.hpp"
#include "platform/geometry.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo {
struct Core;
struct Reply;
}  // namespace zarvelo

namespace zarvelo::house_ads {

/// One handing out of a creative, as the server knows it again in a ping.
struct Serving {
    std::optional<std::string> request_id;
    /// The store id of the product that it advertises.
    std::optional<std::string> sku;
};

/// How the maker's ad server is addressed. It relies on the order of a query's values, and on their
/// not being escaped.
class AdServer {
public:
    AdServer(const Core& core, std::string advertising_id);

    const std::string advertising_id;
    const std::string aaid;
    const std::string scheme;
    const std::string AD_REQUEST_URL;
    /// "-hd" or empty.
    const std::string_view image_suffix;
    /// What creatives are asked for, and laid out in.
    const Size view_size;

    std::string request_url(std::string_view app_id) const;
    std::string referrer_url() const;
    /// What a statistics ping adds to the request URL. Nothing for a status that is not counted.
    std::optional<std::string> ping_query(MorvikAdsEvent::Status status,
                                          const Serving& serving) const;

private:
    /// The advertising id and a product's store id, encrypted under the advertising id.
    std::string asku(std::string_view sku) const;

    const Core& core_;
};

/// Whether a JSON answer of the server says that it has what was asked for.
bool succeeded(const Json& answer);
/// For the debug log.
std::string outcome_of(const Reply& reply);

}  // namespace zarvelo::house_ads
