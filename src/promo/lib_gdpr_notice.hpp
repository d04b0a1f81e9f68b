#pragma once

#include <string>

#include "core/debug_printer.hpp"
#include "platform/lifetime.hpp"

namespace zarvelo {

class LibAds;
class NoticeStrip;
struct Notice;
struct Reply;

/// Asks the maker's server whether this device must be shown a privacy notice, and shows it over
/// the current scene until that is left. Once it has been seen, no later run asks again.
class GdprNotice : public Owner {
public:
    /// Starts at once. The banner of `lib_ads`, if there is one, makes way for the strip.
    GdprNotice(Core& core, LibAds* lib_ads);
    ~GdprNotice();

    /// Gives up the request, and removes the strip.
    void destroy();
    /// Null while no strip shows.
    NoticeStrip* notice() const { return notice_.get(); }

private:
    void init();
    void get_remote_data();
    void on_reply(const Reply& reply);
    void show(const Notice& notice);
    void on_strip_shown(bool notify);
    void on_strip_gone(bool notify);
    void save_marker();

    Core& core_;
    LibAds* lib_ads_;
    const DebugPrinter print_{core_, "LIB_GDPR_NOTICE", DebugPrinter::Stamp::none};
    std::string url_;
    Handle request_, scene_listener_;
    Weak<NoticeStrip> notice_;
};

}  // namespace zarvelo
