#include "app/ad_providers.hpp"

namespace zarvelo {

ProviderModules ad_providers() {
    return {};
}

}  // namespace zarvelo
