#pragma once

#include "support/game.hpp"
#include "support/house_ad_server.hpp"

namespace zarvelo {

/// All of the maker's servers in one: a house ad between patients, a privacy notice, the rate
/// prompt, and one more game.
class MakerServer : public HouseAdServer {
public:
    MakerServer();

    /// Sends every request of that game here.
    GameSetup serving(GameSetup options) const;
};

}  // namespace zarvelo
