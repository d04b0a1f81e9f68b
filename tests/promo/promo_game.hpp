#pragma once

#include <nlohmann/json.hpp>

#include "support/game.hpp"
#include "support/server.hpp"

namespace zarvelo {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The "play" edition, with these hosts spoken to in plain HTTP.
inline GameSetup play_edition(Hosts hosts, Setup setup = {}) {
    return {.setup = std::move(setup),
            .build = {.edition = Edition::play,
                      .hosts = std::move(hosts),
                      .pages = {.privacy_policy = "https://maker.example/privacy",
                                .eu_policy = "https://maker.example/eu-policy.shtml"}},
            .adjust = [](Settings& settings) { settings.network_mode = "http://"; }};
}

/// Null when the document is absent or no JSON.
inline nlohmann::json document(const TestGame& game, std::string_view name) {
    const auto text = game.platform.files.read(name);
    return text && nlohmann::json::accept(*text) ? nlohmann::json::parse(*text) : nullptr;
}

}  // namespace zarvelo
