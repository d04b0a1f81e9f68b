#pragma once

#include <string>

namespace zarvelo {

class Owner;
struct Core;

/// Opens the page at `url` once the parental gate is passed and the player has said "Yes".
void offer_privacy_policy(Core& core, const Owner& asker, std::string url);

}  // namespace zarvelo
