# What a build chooses. The game reads it through configured_build().
set(editions vestrano amazon play itunes windows huawei)
set(ZARVELO_EDITION vestrano CACHE STRING "The store that the game is built for")
set_property(CACHE ZARVELO_EDITION PROPERTY STRINGS ${editions})
if(NOT ZARVELO_EDITION IN_LIST editions)
  message(FATAL_ERROR "ZARVELO_EDITION must be one of: ${editions}")
endif()
option(ZARVELO_AMAZON_FREETIME "Make the amazon edition the one for FreeTime" OFF)
option(ZARVELO_DEBUG "Turn on the debug log and the debug aids" OFF)

# A host has no scheme, and may have a port. A request to an empty one fails at once.
set(ZARVELO_CONFIG_HOST "" CACHE STRING "Host of the remote configuration")
set(ZARVELO_LOCAL_CONFIG_HOST "" CACHE STRING "Host of a developer's remote configuration")
set(ZARVELO_ADS_HOST "" CACHE STRING "Host of the ad configuration and the house ads")
set(ZARVELO_MORE_GAMES_HOST "" CACHE STRING "Host of the more-games list")
set(ZARVELO_NOTICE_HOST "" CACHE STRING "Host of the privacy notice's configuration")

set(ZARVELO_PRIVACY_POLICY_PAGE "" CACHE STRING "Address of the privacy policy")
set(ZARVELO_EU_POLICY_PAGE "" CACHE STRING "Address of the EU policy, ending in /eu-policy.shtml")
set(ZARVELO_PLAY_PAGE "" CACHE STRING "Address of the game's page in the play store")
set(ZARVELO_ITUNES_PAGE "" CACHE STRING "Address of the game's page in the itunes store")
set(ZARVELO_AMAZON_PAGE "" CACHE STRING "Address of the game's page in the amazon store")
set(ZARVELO_AMAZON_FREETIME_PAGE "" CACHE STRING "Deep link to the FreeTime edition in that store")

set(ZARVELO_WEB_ANALYTICS_ID "" CACHE STRING "Property id at the web-analytics service")
set(ZARVELO_INMOBI_ACCOUNT "" CACHE STRING "Account id at the inmobi ad network")
set(ZARVELO_MOBVISTA_KEY "" CACHE STRING "App key at the mobvista ad network")
