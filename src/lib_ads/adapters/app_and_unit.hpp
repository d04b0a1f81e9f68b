/*
 * Serves networks whose loads take two ids, the app's from pid and the unit's from sid. The
 * adapter adds only the loads and its own start, while showing and hiding are passed on by
 * PluginAdapter.
 */
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

/// A plugin whose every load names both the app and the ad unit.
class AppAndUnitPlugin : public AdPlugin {
public:
    virtual void init(const Id& app) = 0;
    virtual void load_interstitial(const Id& app, const Id& unit) = 0;
    virtual void show_interstitial() = 0;
    virtual void load_banner(const Id& app, const Id& unit, YAlign alignment,
                             const std::string& size) = 0;
    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
};

/// Its adapter, which waits for an `init` that has the app's id.
template <std::derived_from<AppAndUnitPlugin> Plugin>
class AppAndUnitAdapter : public PluginAdapter<Plugin> {
public:
    void load_interstitial(const Hook& hook) override {
        // If an id is missing, the operation is printed but not logged, and the return keeps the
        // empty optional from being dereferenced below.
        if (!this->begin(op::load_interstitial, hook.pid, hook.sid)) return;
        this->plugin->load_interstitial(*hook.pid, *hook.sid);
    }
    void load_banner(const Hook& hook) override {
        if (!this->begin(op::load_banner, hook.pid, hook.sid)) return;
        this->plugin->load_banner(*hook.pid, *hook.sid, Adapter::alignment(hook),
                                  Adapter::size_word(hook));
    }

protected:
    using PluginAdapter<Plugin>::PluginAdapter;

private:
    bool set_up(InitParams& params) override {
        this->log("init");
        // False makes Adapter::init come here again next time. Listening starts only after this
        // check, so failed attempts leave no listeners behind.
        if (!params.pid) return false;
        if (this->plugin) this->plugin->init(*params.pid);
        this->listen();
        return true;
    }
};

}  // namespace zarvelo::ads
