#pragma once

#include "core/core.hpp"
#include "lib_ads/adapters/recording_plugin.hpp"
#include "support/device.hpp"

namespace zarvelo::ads {

/// Each network's provider key, and the name of its native events.
extern const std::map<std::string, std::string> networks;

/// Registers `plugin` as the plugin of one network, and as both of the maker's libraries.
void install(Plugins& plugins, const std::string& key, std::shared_ptr<RecordingPlugin> plugin);
/// Has a network's plugin report, as in "banner:loaded".
void report(Platform& platform, RecordingPlugin& plugin, const std::string& key,
            const std::string& event);

struct BenchSetup {
    Edition store = Edition::play;
    bool installed = true;
    std::function<void(Settings&)> adjust;
    Panel panel;
};

/// One adapter, in a debug build, by itself. What it does is told as a transcript:
///
///     'text'          a debug line; * when that is the operation's own name
///     READY? READY:x  the two debug lines of `is_rewarded_video_ready`
///     #action         an analytics report
///     name(a, b)      a call to the plugin
///     <event ...>     a reply
class Bench : public TestDevice {
public:
    explicit Bench(std::string key, BenchSetup options = {});

    const std::string key;
    const std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>();
    Core core;
    LibAdsUtils lib_ads_utils{core};
    std::unique_ptr<ProviderLibrary> adapter;
    std::optional<AdReply> last_reply;

    /// A step is an operation, a system event ("suspend") or a native event ("banner:loaded").
    /// The ids are P, S and T, and a banner is to be "big" and at the bottom. Further words take
    /// something away: "-pid", "-sid", "-tid", "-layout", and from the plugin "-stock", "-extras".
    std::string run(const std::string& step);
    /// All that happened since the last time.
    std::string transcript(std::string_view operation = {});

    template <class T>
    T& as() {
        return dynamic_cast<T&>(*adapter);
    }

private:
    template <class Event>
    void note_replies(const char* name);
    void note(const std::string& text);

    std::size_t lines_read_ = 0;
};

}  // namespace zarvelo::ads
