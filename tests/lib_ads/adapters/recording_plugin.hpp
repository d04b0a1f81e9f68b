/*
 * Stands in for the plugins of all adapters at once and turns each recorded call into one line of
 * text, handed to `write`. A single override serves every base that declares the same signature,
 * so the adapters can share one object. Most calls pass through `note`, which formats the
 * arguments with the `text` overloads and returns `in_stock` as the answer; questions with a
 * callback go through `ask`. `write` must be set before the first recorded call, since calling an
 * empty std::function throws.
 */
#pragma once

#include <fmt/format.h>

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
#include "platform/device/analytics.hpp"

namespace zarvelo::ads {

/// Every network's plugin, the maker's library and an analytics service in one. It writes down
/// each call, like "load_video(P, nil)", and each analytics action, like "#rewarded_load".
class RecordingPlugin : public AdcolonyPlugin,
                        public AdmobPlugin,
                        public ApplovinPlugin,
                        public AppodealPlugin,
                        public AvocarrotPlugin,
                        public ChartboostPlugin,
                        public FyberPlugin,
                        public InmobiPlugin,
                        public IronsourcePlugin,
                        public KidozPlugin,
                        public MobvistaPlugin,
                        public MytargetPlugin,
                        public OnemobilePlugin,
                        public SmaatoPlugin,
                        public StartappPlugin,
                        public SuperawesomePlugin,
                        public UnityadsPlugin,
                        public VunglePlugin,
                        public MorvikLib,
                        public WebAnalytics {
public:
    using MaybeId = std::optional<Id>;
    using Text = std::string;

    // Gets each line as soon as the call is made, before a callback is answered, so the order of
    // lines is the order of events.
    std::function<void(const std::string&)> write;
    /// The answer to every question about readiness.
    bool in_stock = true;
    // One answer for every kind of extra. When false, adapters that ask are expected to take
    // another path, as with "load_banner not implemented".
    bool has_extras = true;
    /// Questions that are answered through a callback are only kept, in `question`.
    bool slow = false;
    // Holds the latest question, also when it was answered at once. A test that sets `slow` can
    // call it later with the answer of its choice.
    Answer question;
    // Empty until the init that takes a Listener has run. Nothing in this class calls it.
    AppodealPlugin::Listener listener;
    // Kept apart because the written line holds just the action. As a set it shows which
    // categories were used, not how often.
    std::set<std::string> categories;

    bool offers(AdPlugin::Extra) const override { return has_extras; }
    void SetDebugMode(bool a) override { note("SetDebugMode", a); }
    void SetDebugMode(bool a, bool b) override { note("SetDebugMode", a, b); }

    void init() override { note("init"); }
    void init(bool a) override { note("init", a); }
    void init(bool a, bool b) override { note("init", a, b); }
    void init(const Id& a) override { note("init", a); }
    void init(const Id& a, const Id& b) override { note("init", a, b); }
    void init(const Id& a, bool b, bool c) override { note("init", a, b, c); }
    void init(const Id& a, bool b, int c) override { note("init", a, b, c); }
    void init(const Id& a, bool b, bool c, bool d) override { note("init", a, b, c, d); }
    void init(const Id& a, const Id& b, bool c, bool d) override { note("init", a, b, c, d); }
    void init(const Id& a, const Ids& b, bool c, bool d) override { note("init", a, b, c, d); }
    void init(const Id& a, const Ids& b, bool c, bool d, bool e) override {
        note("init", a, b, c, d, e);
    }

    void set_test_mode(bool a) override { note("set_test_mode", a); }
    void set_test_devices(const std::optional<Ids>& a) override { note("set_test_devices", a); }
    void set_parental_gate_mode(bool a) override { note("set_parental_gate_mode", a); }

    void load() override { note("load"); }
    void show() override { note("show"); }
    // An unset alignment is written as "nil", so show(banner, bottom) and show(interstitial, nil)
    // can be told apart.
    void show(std::string_view a, std::optional<YAlign> b) override { note("show", a, b); }
    void hide(std::string_view a) override { note("hide", a); }
    bool isLoaded() override { return note("isLoaded"); }
    bool isLoaded(std::string_view a, std::optional<YAlign> b) override {
        return note("isLoaded", a, b);
    }

    void load_interstitial() override { note("load_interstitial"); }
    void load_interstitial(const Id& a) override { note("load_interstitial", a); }
    // Writes the same line as the Id overload when the id is set, and "nil" when it isn't. A
    // transcript therefore doesn't tell which of the two was called.
    void load_interstitial(const MaybeId& a) override { note("load_interstitial", a); }
    void load_interstitial(const Request& a) override { note("load_interstitial", a); }
    void load_interstitial(const Id& a, const Id& b) override { note("load_interstitial", a, b); }
    void load_interstitial(const Id& a, const MaybeId& b) override {
        note("load_interstitial", a, b);
    }
    bool is_interstitial_ready() override { return note("is_interstitial_ready"); }
    bool is_interstitial_loaded() override { return note("is_interstitial_loaded"); }
    bool is_interstitial_loaded(const Id& a) override { return note("is_interstitial_loaded", a); }
    void show_interstitial() override { note("show_interstitial"); }
    void show_interstitial(const Id& a) override { note("show_interstitial", a); }
    void show_interstitial(const MaybeId& a) override { note("show_interstitial", a); }

    void load_banner(YAlign a) override { note("load_banner", a); }
    void load_banner(YAlign a, const Text& b) override { note("load_banner", a, b); }
    void load_banner(const Id& a, YAlign b) override { note("load_banner", a, b); }
    void load_banner(const Id& a, YAlign b, const Text& c) override {
        note("load_banner", a, b, c);
    }
    void load_banner(const Id& a, const Id& b, YAlign c, const Text& d) override {
        note("load_banner", a, b, c, d);
    }
    // Both structures are spread out into one flat argument list, such as load_banner(P, true,
    // false, false, bottom, portrait, BIG, 300, 40, 0).
    void load_banner(const Request& a, const BannerLayout& b) override {
        note("load_banner", a, b);
    }
    void show_banner() override { note("show_banner"); }
    void hide_banner() override { note("hide_banner"); }
    void destroy_banner() override { note("destroy_banner"); }

    void load_skippable_video(const Id& a) override { note("load_skippable_video", a); }
    void load_skippable_video(const Id& a, const Id& b) override {
        note("load_skippable_video", a, b);
    }
    bool is_skippable_video_loaded(const Id& a) override {
        return note("is_skippable_video_loaded", a);
    }
    void show_skippable_video() override { note("show_skippable_video"); }
    void show_skippable_video(const Id& a) override { note("show_skippable_video", a); }

    void load_video() override { note("load_video"); }
    void load_video(const Id& a) override { note("load_video", a); }
    void load_video(const MaybeId& a) override { note("load_video", a); }
    void load_video(const Request& a) override { note("load_video", a); }
    void load_video(const Id& a, const Id& b) override { note("load_video", a, b); }
    void load_video(const Id& a, const MaybeId& b) override { note("load_video", a, b); }
    bool is_video_ready() override { return note("is_video_ready"); }
    bool is_video_loaded() override { return note("is_video_loaded"); }
    bool is_video_loaded(const Id& a) override { return note("is_video_loaded", a); }
    void show_video() override { note("show_video"); }
    void show_video(const Id& a) override { note("show_video", a); }
    void show_video(const MaybeId& a) override { note("show_video", a); }
    void show_video(const Id& a, const Id& b) override { note("show_video", a, b); }

    void load_native_ad(const Request& a, YAlign b, const Text& c) override {
        note("load_native_ad", a, b, c);
    }
    void show_native_ad() override { note("show_native_ad"); }

    void init(Listener given, const Options& options) override {
        // Kept before the line is written, so the listener is in place once the init shows in a
        // transcript. Four options are written, for example init(P, true, true, [banner,
        // interstitial, rewardedVideo]).
        listener = std::move(given);
        note("init", options.appKey, options.testMode, options.autoCacheAds,
             options.supportedAdTypes);
    }
    void is_interstitial_loaded(Answer answer) override {
        // Written before the answer is given, because the callback may itself cause further lines,
        // and those have to follow the question.
        note("is_interstitial_loaded");
        ask(answer);
    }
    void is_video_loaded(Answer answer) override {
        note("is_video_loaded");
        ask(answer);
    }

    void Admob(std::string_view operation, const Values& values) override {
        write(fmt::format("Admob.{}{}", operation, text(values)));
        // The callback is recognised by its place as the last value. The test for an empty list
        // comes first, since back() must not be called on one.
        if (const auto* answer = values.empty() ? nullptr : std::get_if<Answer>(&values.back()))
            ask(*answer);
    }
    // Takes no values, so its line has no brackets, as in "Chartboost.isLoaded". The stock is
    // returned for every operation, questions or not.
    bool Chartboost(std::string_view operation) override {
        write(fmt::format("Chartboost.{}", operation));
        return in_stock;
    }
    void Fyber(std::string_view operation, const Values& values) override {
        write(fmt::format("Fyber.{}{}", operation, text(values)));
    }

    // Starting the service and logging a screen leave no line, so transcripts don't depend on
    // them.
    void start(const Text&, const Text&) override {}
    void log_screen(const Text&) override {}
    // The third argument is dropped, so a change in it goes unseen.
    void log_event(const Text& category, const Text& action, const Text&) override {
        categories.insert(category);
        write("#" + action);
    }

private:
    // With no arguments the list is empty and the line reads "show_video()". The braces fix the
    // order of formatting from left to right. Callers that return nothing ignore the result.
    bool note(const char* operation, const auto&... arguments) {
        const std::vector<std::string> texts{text(arguments)...};
        write(fmt::format("{}({})", operation, fmt::join(texts, ", ")));
        return in_stock;
    }
    void ask(const Answer& answer) {
        // Stored before it is answered, so a question asked from inside the callback replaces it
        // and stays the latest.
        question = answer;
        if (!slow) answer(in_stock);
    }

    // Takes what has no overload of its own, such as ids, numbers and flags; a bool prints as true
    // or false.
    static Text text(const auto& value) { return fmt::format("{}", value); }
    static Text text(YAlign alignment) { return name_of(alignment); }
    // The order is part of the expected transcripts: unit, test, child_directed, dff.
    static Text text(const Request& r) {
        return fmt::format("{}, {}, {}, {}", r.unit, r.test, r.child_directed, r.dff);
    }
    static Text text(const BannerLayout& l) {
        return fmt::format("{}, {}, {}, {}, {}, {}", text(l.alignment), l.orientation, l.size,
                           l.width, l.height, l.top_inset);
    }
    // A word is written as it is and a callback as "callback", since its content can't be printed;
    // anything else counts as "nil".
    static Text text(const Value& value) {
        if (const auto* word = std::get_if<Text>(&value)) return *word;
        return std::holds_alternative<Answer>(value) ? "callback" : "nil";
    }
    template <class T>
    static Text text(const std::optional<T>& value) {
        // The inner value goes back through the overloads, so an optional alignment prints by name
        // and an optional list in brackets.
        return value ? text(*value) : "nil";
    }
    template <class T>
    static Text text(const std::vector<T>& list) {
        std::vector<Text> texts;
        for (const T& value : list) texts.push_back(text(value));
        // An empty list gives "[]", which is why "Admob.show_banner[]" has brackets even without
        // values.
        return fmt::format("[{}]", fmt::join(texts, ", "));
    }
};

}  // namespace zarvelo::ads
