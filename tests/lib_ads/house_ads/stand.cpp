/*
 * Runs the house ads against a local server and records what they publish. Listeners set up in the
 * constructor gather events and replies, and the helpers drain these records, so that a test sees
 * what happened since its last question. A load first initializes and discards older traffic; a
 * show builds on a load.
 */
#include "lib_ads/house_ads/stand.hpp"

#include <filesystem>

namespace zarvelo {

// The server is declared before the core, so its host is already known when settings_for() runs in
// this initializer list.
HouseAdStand::HouseAdStand(GameSetup options)
    : TestDevice(options.setup), core(platform, settings_for(options)) {
    const auto keep = [this]<class Event>(std::vector<Event>& list) {
        platform.events.listen<Event>(*this,
                                      [&list](const Event& event) { list.push_back(event); });
    };
    keep(events);
    keep(inits);
    platform.events.listen<InterstitialEvent>(
        *this, [this](const AdReply& reply) { replies_.push_back(reply); });
}

Settings HouseAdStand::settings_for(const GameSetup& options) {
    Settings settings =
        make_settings({.edition = Edition::play, .hosts = {.ads = server.host()}}, platform);
    settings.network_mode = "http://";
    // The adjustment comes last, so a test can override whatever was set above, the host and the
    // network mode included.
    if (options.adjust) options.adjust(settings);
    return settings;
}

void HouseAdStand::init() {
    InitParams params{.pid = "19"};
    house_ads.init(params);
    EXPECT_TRUE(wait_until([&] { return platform.network.running() == 0; }));
}

std::string HouseAdStand::load() {
    init();
    // Called only to move requests_seen_ past the traffic of init(), which would otherwise turn up
    // in the test's next list.
    requests();
    replies_.clear();
    house_ads.load_interstitial(hook);
    if (!wait_until([&] { return !replies_.empty(); }, 40s)) return "no reply";
    const AdReply reply = std::exchange(replies_, {}).back();
    // The argument of value_or() is evaluated even when there is an info, so each reply read here
    // must have its success set.
    return reply.info.value_or(reply.success.value() ? "loaded" : "no reason");
}

Group* HouseAdStand::show(const Json& layout) {
    // The first show offers version 3, the next 4, so a template cached by an earlier show is
    // always older and gets replaced.
    server.offer_layout(layout, ++layout_version_);
    server.offer({{"assets", {{"tpl_version", layout_version_}}}});
    EXPECT_EQ(load(), "loaded");
    house_ads.show_interstitial(hook);
    return view();
}

Bounds HouseAdStand::bounds_of(std::string_view name) {
    const Node* node = view()->find(name);
    // An unknown name gives empty bounds, but the view itself must be open.
    return node ? Matrix::place(Screen::centre * -1) * node->content_bounds() : Bounds{};
}

std::vector<std::string> HouseAdStand::actions() {
    std::vector<std::string> words;
    for (const AdReply& reply : std::exchange(replies_, {})) words.push_back(name_of(reply.action));
    return words;
}

std::vector<std::string> HouseAdStand::requests() {
    EXPECT_TRUE(wait_until([&] { return platform.network.running() == 0; }));
    constexpr std::string_view common_end = "&api=33";
    const std::vector<std::string> all = server.requests();
    std::vector<std::string> fresh;
    for (; requests_seen_ < all.size(); ++requests_seen_) {
        const std::string& target = all[requests_seen_];
        // A target ending in "&api=33&tpl=card" becomes "&tpl=card"; one without the mark, such as
        // a picture's path, is kept whole.
        const std::size_t at = target.find(common_end);
        fresh.push_back(at == target.npos ? target : target.substr(at + common_end.size()));
    }
    return fresh;
}

std::set<std::string> HouseAdStand::documents() const {
    const std::string& root = platform.setup.documents;
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root));
    }
    return names;
}

}  // namespace zarvelo
