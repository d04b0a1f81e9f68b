#pragma once

#include <nlohmann/json.hpp>

#include "platform/storage/json.hpp"
#include "support/server.hpp"

namespace zarvelo {

/// A real server with one advert on offer, much as the maker's would have.
class HouseAdServer : public TestServer {
public:
    /// The hook's `url_params`, by which a request for a creative is told from the others.
    static constexpr const char* slot = "&slot=1";

    HouseAdServer();

    /// The answer to a request for a creative, with `patch` merged into it.
    Json creative(const Json& patch = Json::object()) const;
    void offer(const Json& patch) { answer(slot, {creative(patch).dump()}); }
    /// Serves `layout` as the template "card".
    void offer_layout(const Json& layout, const Json& version = 2);

    /// A blurred backdrop, a cover, a rating, and the controls.
    static Json card_layout();
    /// The bytes of one of the game's own pictures.
    static std::string picture(const std::string& name);
};

}  // namespace zarvelo
