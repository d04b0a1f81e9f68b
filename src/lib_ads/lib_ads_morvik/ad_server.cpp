#include "lib_ads/lib_ads_morvik/ad_server.hpp"

#include "core/core.hpp"
#include "core/utils/layout.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "platform/cipher/aes.hpp"
#include "platform/cipher/base64.hpp"
#include "platform/storage/number_text.hpp"

namespace zarvelo::house_ads {
namespace {

Size view_size_of(const Core& core) {
    const Screen& screen = core.platform.screen;
    const bool portrait = core.morvik_settings.orientation == "portrait";
    return {screen.width(), portrait ? screen.safe().height() : screen.height()};
}

}  // namespace

AdServer::AdServer(const Core& core, std::string advertising_id)
    : advertising_id(std::move(advertising_id)),
      aaid(asku("")),
      scheme(core.morvik_settings.network_mode),
      AD_REQUEST_URL(scheme + core.morvik_settings.hosts.ads + "/morvik_xp.php"),
      image_suffix(utils::getSuffix(core).suffix),
      view_size(view_size_of(core)),
      core_(core) {}

std::string AdServer::asku(std::string_view sku) const {
    return base64::encode(aes_256_cbc::encrypt(advertising_id + std::string(sku), advertising_id));
}

std::string AdServer::request_url(std::string_view app_id) const {
    const Settings& settings = core_.morvik_settings;
    return fmt::format("{}?o={}&s={}&aaid={}&w={}&h={}&a={}&q={}{}", AD_REQUEST_URL,
                       settings.orientation, name_of(settings.targetPlatform), aaid,
                       number_text(view_size.width), number_text(view_size.height), app_id,
                       image_suffix, version_query(core_));
}

std::string AdServer::referrer_url() const {
    return AD_REQUEST_URL + "?ref=ref&asku=" + asku(core_.morvik_settings.sku);
}

std::optional<std::string> AdServer::ping_query(MorvikAdsEvent::Status status,
                                                const Serving& serving) const {
    using enum MorvikAdsEvent::Status;
    if (status == noads || status == display_error || status == closed) return std::nullopt;
    auto query = fmt::format("&cn={}&rid={}", name_of(status), serving.request_id.value_or(""));
    if (status == clicked && serving.sku) query += "&asku=" + asku(*serving.sku);
    return query;
}

bool succeeded(const Json& answer) {
    return json::is_set(answer, "success");
}

std::string outcome_of(const Reply& reply) {
    return reply.error.value_or(fmt::format("status {}", reply.status));
}

}  // namespace zarvelo::house_ads
