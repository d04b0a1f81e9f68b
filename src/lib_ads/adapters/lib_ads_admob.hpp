#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

class AdmobPlugin : public AdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.admob";

    struct Request {
        Id unit;
        bool test = false, child_directed = false, dff = false;
    };
    struct BannerLayout {
        YAlign alignment = YAlign::top;
        std::string orientation, size;
        /// In content points.
        double width = 0, height = 0;
        /// In pixels.
        int top_inset = 0;
    };

    virtual void init(const Id& /*app*/, bool /*gdpr_consent*/, bool /*gdpr_request*/) {}
    virtual void set_test_devices(const std::optional<Ids>&) {}

    virtual void load_interstitial(const Request& request) = 0;
    virtual void is_interstitial_loaded(Answer answer) = 0;
    virtual void show_interstitial() = 0;

    virtual void load_banner(const Request& request, const BannerLayout& layout) = 0;
    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
    virtual void destroy_banner() {}

    virtual void load_video(const Request& request) = 0;
    virtual void is_video_loaded(Answer answer) = 0;
    virtual void show_video() = 0;

    virtual void load_native_ad(const Request&, YAlign, const std::string& /*orientation*/) {}
    virtual void show_native_ad() {}
};

/// What became of a native ad: one that the network draws in the game's own style. The ad core
/// asks for none.
struct NativeAdReply : AdReply {};

/// Goes through its plugin or, on Windows, through the maker's library.
class Admob : public PluginAdapter<AdmobPlugin> {
public:
    Admob(Core& core, LibAdsUtils& utils);

    void load_interstitial(const Hook& hook) override;
    void show_interstitial(const Hook&) override;

    void load_banner(const Hook& hook) override;
    void show_banner(const Hook& hook) override;
    void hide_banner(const Hook& hook) override;
    void destroy_banner(const Hook&) override;

    void load_rewarded_video(const Hook& hook) override;
    void show_rewarded_video(const Hook& hook) override;
    /// The backend's answer, when it comes, replaces what the adapter believed.
    void is_rewarded_video_ready_check_async();

    void load_native_ad(const Hook& hook);
    void show_native_ad();

    /// Only the Windows library needs to be told.
    void pause_admob(bool paused = false);
    void destroy_admob();

private:
    void start_network(InitParams& params) override;
    void follow_app(SystemEvent::Type type) override;

    AdmobPlugin::Request request(const Hook& hook) const;
    AdmobPlugin::BannerLayout layout(const Hook& hook) const;
    /// The request in the library's words.
    MorvikLib::Values request_words(const Hook& hook, MorvikLib::Value not_for_children = {}) const;

    MorvikLib* const morvikLib_ = windows_library();
    std::optional<Ids> test_devices_;
};

}  // namespace zarvelo::ads
