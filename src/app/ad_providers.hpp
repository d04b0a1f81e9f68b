#pragma once

#include "lib_ads/provider_library.hpp"

namespace zarvelo {

/// Every source of ads that the program carries. The ad core loads those that it comes to need.
ProviderModules ad_providers();

}  // namespace zarvelo
