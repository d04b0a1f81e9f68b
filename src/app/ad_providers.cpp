/*
 * Builds the table that pairs the name of each ad source with the function that loads it.
 * App::start hands the table to the Practice that it builds, and then has lib_ads initialise
 * itself. The loaders are instantiated here for their adapter types but not called, so building
 * the table loads no ad source. The names are plain strings, which the compiler cannot check
 * against the types beside them.
 */
#include "app/ad_providers.hpp"

#include "lib_ads/adapters/lib_ads_adcolony.hpp"
#include "lib_ads/adapters/lib_ads_admob.hpp"
#include "lib_ads/adapters/lib_ads_applovin.hpp"
#include "lib_ads/adapters/lib_ads_appodeal.hpp"
#include "lib_ads/adapters/lib_ads_avocarrot.hpp"
#include "lib_ads/adapters/lib_ads_chartboost.hpp"
#include "lib_ads/adapters/lib_ads_fyber.hpp"
#include "lib_ads/adapters/lib_ads_inmobi.hpp"
#include "lib_ads/adapters/lib_ads_ironsource.hpp"
#include "lib_ads/adapters/lib_ads_kidoz.hpp"
#include "lib_ads/adapters/lib_ads_mobvista.hpp"
#include "lib_ads/adapters/lib_ads_mytarget.hpp"
#include "lib_ads/adapters/lib_ads_onemobile.hpp"
#include "lib_ads/adapters/lib_ads_smaato.hpp"
#include "lib_ads/adapters/lib_ads_startapp.hpp"
#include "lib_ads/adapters/lib_ads_superawesome.hpp"
#include "lib_ads/adapters/lib_ads_unityads.hpp"
#include "lib_ads/adapters/lib_ads_vungle.hpp"
#include "lib_ads/lib_ads_config.hpp"
#include "lib_ads/lib_ads_morvik.hpp"

namespace zarvelo {

ProviderModules ad_providers() {
    // The house ads take their name from a constant of the ads library, the others from literals.
    // A new source needs its adapter header above and a row here, without which the table has no
    // loader under its name.
    return {
        {std::string(ads::house_ads_key), load_provider<HouseAds>},
        {"adcolony", load_provider<ads::Adcolony>},
        {"admob", load_provider<ads::Admob>},
        {"applovin", load_provider<ads::Applovin>},
        {"appodeal", load_provider<ads::Appodeal>},
        {"avocarrot", load_provider<ads::Avocarrot>},
        {"chartboost", load_provider<ads::Chartboost>},
        {"fyber", load_provider<ads::Fyber>},
        {"inmobi", load_provider<ads::Inmobi>},
        {"ironsource", load_provider<ads::Ironsource>},
        {"kidoz", load_provider<ads::Kidoz>},
        {"mobvista", load_provider<ads::Mobvista>},
        {"mytarget", load_provider<ads::Mytarget>},
        {"onemobile", load_provider<ads::Onemobile>},
        {"smaato", load_provider<ads::Smaato>},
        {"startapp", load_provider<ads::Startapp>},
        {"superawesome", load_provider<ads::Superawesome>},
        {"unityads", load_provider<ads::Unityads>},
        {"vungle", load_provider<ads::Vungle>},
    };
}

}  // namespace zarvelo
