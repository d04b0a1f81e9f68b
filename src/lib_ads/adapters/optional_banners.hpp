/*
 * Handles banners for networks whose plugin may lack them. Each banner method goes through
 * `begin_extra`, which announces the operation and then makes sure that the plugin offers it.
 * Without that test a call would end in an empty default body and nobody would notice.
 */
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

/// A plugin that need not have banners.
class OptionalBannersPlugin : public AdPlugin {
public:
    // Overriding these is not enough: `offers` says false by default, so a plugin with banners
    // must override that too.
    virtual void load_banner(const Id& /*placement*/, YAlign) {}
    virtual void show_banner() {}
    virtual void hide_banner() {}
};

/// Its adapter. `placement` is the id of a hook that names a banner.
template <std::derived_from<OptionalBannersPlugin> Plugin, std::optional<Id> Hook::*placement>
class OptionalBannersAdapter : public PluginAdapter<Plugin> {
public:
    void load_banner(const Hook& hook) override {
        // The member pointer picks the field that holds the id; with `&Hook::sid`,
        // `hook.*placement` reads `hook.sid`.
        if (!begin_extra(op::load_banner, Extra::load_banner, hook.*placement)) return;
        this->plugin->load_banner(*(hook.*placement), Adapter::alignment(hook));
    }
    void show_banner(const Hook&) override {
        if (begin_extra(op::show_banner, Extra::show_banner)) this->plugin->show_banner();
    }
    void hide_banner(const Hook&) override {
        if (begin_extra(op::hide_banner, Extra::hide_banner)) this->plugin->hide_banner();
    }

protected:
    using PluginAdapter<Plugin>::PluginAdapter;

private:
    using Extra = AdPlugin::Extra;

    bool begin_extra(Operation operation, Extra extra, const auto&... ids) const {
        if (!this->announce(operation, ids...)) return false;
        if (this->plugin_offers(extra)) return true;
        this->print("{} not implemented", operation.name);
        return false;
    }
};

}  // namespace zarvelo::ads
