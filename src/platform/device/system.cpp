/*
 * Turns a page address into an OpenUrl event, or refuses it and dispatches nothing. An address
 * passes when it has no control characters and begins with a listed scheme.
 */
#include "platform/device/system.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/loop/events.hpp"

namespace zarvelo {
namespace {

constexpr std::array<std::string_view, 6> page_schemes{
    "http://", "https://", "market://", "amzn://", "itms-apps://", "ms-windows-store://"};

bool is_page(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7f; }))
        return false;
    return std::ranges::any_of(page_schemes, [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::ranges::equal(scheme, url.substr(0, scheme.size()), {}, {},
                                  [](unsigned char c) { return std::tolower(c); });
    });
}

}  // namespace

bool System::open_url(std::string_view url) {
    if (!is_page(url)) return false;
    events_.dispatch(OpenUrl{std::string(url)});
    return true;
}

}  // namespace zarvelo
