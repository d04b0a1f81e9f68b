#pragma once

#include <deque>

#include "core/debug_printer.hpp"
#include "lib_ads/hook.hpp"
#include "lib_ads/lib_ads_morvik/ad_server.hpp"
#include "lib_ads/lib_ads_morvik/cache.hpp"
#include "lib_ads/lib_ads_morvik/creative_data.hpp"
#include "platform/lifetime.hpp"

namespace zarvelo::house_ads {

class CreativeView;

/// Fetches one advert after another and shows it. Every outcome is a MorvikAdsEvent.
class Creative : public Owner {
public:
    Creative(Core& core, const DebugPrinter& print, const AdServer& server,
             std::optional<std::string> app_id);

    /// Starts over: asks for a creative, then for whatever of its template and pictures is not in
    /// the cache, one request at a time. It ends in `loaded` or `noads`.
    bool load_creative(const Hook& hook);
    bool is_ready() const { return is_ready_; }
    void show_creative();

    void cancel_request() { download_request_.cancel(); }
    void destroy() { cancel_request(); }

private:
    using Status = MorvikAdsEvent::Status;

    void on_creative(const Reply& reply);
    void load_template();
    void on_template(const Reply& reply, const std::string& path);
    void load_pictures();
    void download_next();
    void on_picture(const Reply& reply);
    /// Ends the load, unless the request for `what` was answered with a good status.
    bool answered(const Reply& reply, std::string_view what);
    void fail(MorvikAdsEvent::Extras why) { notify(Status::noads, serving_, std::move(why)); }

    void open(CreativeView& view);
    void display_error(std::string info) { notify(Status::display_error, serving_, {info}); }

    /// `serving` is a copy, since a listener may start the next load.
    void notify(Status status, Serving serving, MorvikAdsEvent::Extras extras = {});
    void notify_ad_server(Status status, const Serving& serving);

    Core& core_;
    const DebugPrinter& print_;
    const AdServer& server_;
    const std::optional<std::string> app_id_;
    const std::string request_url_ = server_.request_url(app_id_.value_or(""));

    bool is_ready_ = false;
    CreativeData creative_data_;
    Serving serving_;
    Handle download_request_;
    std::deque<cache::Download> download_queue_;
    Weak<CreativeView> view_;
    Handle key_block_;
};

}  // namespace zarvelo::house_ads
