#include "lib_ads/lib_ads_morvik/creative_view.hpp"

#include "core/core.hpp"
#include "lib_ads/lib_ads_morvik/view_builder.hpp"

namespace zarvelo::house_ads {

CreativeView::CreativeView(Group& parent, Core& core, Size size, const CreativeData& data,
                           const Layout& layout)
    : Object(parent, core, Size{size.width + 2, size.height + 2}), action_url_(data.url) {
    name = "house_ad";
    for (const char* layer : {"back", "main", "front"}) add_layer(layer);
    draw_layout(*this, size, data, layout);
    set_position(Screen::centre);
    add_backdrop(parent);
    start();
}

/// Beside the view, which would clip it; and behind it, since the view joins its parent last.
void CreativeView::add_backdrop(Group& parent) {
    Rect& backdrop = add_item("bg_overlay", parent.add<Rect>(screen().actual().size(), black));
    backdrop.set_position(Screen::centre);
    backdrop.swallow_touches();
}

void CreativeView::start() {
    listen<Key>([this](const Key& event) { return key(event); });
    timers["enable_back_button"] = after(1s, [this] { back_button_enabled_ = true; });
}

void CreativeView::close(bool clicked) {
    if (on_close) on_close(clicked);
    destroy();
}

bool CreativeView::closable() const {
    return has_close_control_ || is_back_key(platform().device, {"back"});
}

void CreativeView::route_touches(Node& node, TouchId id) {
    has_close_control_ |= id == TouchId::close;
    node.on_touch = [this, &node, id](const Touch& event) {
        touch(node, id, event);
        return true;
    };
}

void CreativeView::touch(Node& node, TouchId id, const Touch& touch) {
    if (id == TouchId::block) return;
    if (touch.began()) node.take_focus();
    if (!touch.lifted() || !node.has_focus()) return;

    node.release_focus();
    if (id == TouchId::close) {
        close(false);
    } else {
        core.parental_gate.show_dialog(*this, {.success_callback = [this] { follow_link(); }});
    }
}

bool CreativeView::key(const Key& key) {
    if (!back_button_enabled_) return true;
    return answer_back_key(platform().device, key, [this] { close(false); });
}

void CreativeView::follow_link() {
    platform().system.open_url(action_url_);
    close(true);
}

CreativeView* new_creative_view(Core& core, Size size, const CreativeData& data,
                                const Layout& layout) {
    if (!data.assets) return nullptr;
    auto& view = core.platform.stage.content().add<CreativeView>(core, size, data, layout);
    if (view.closable()) return &view;
    view.destroy();
    return nullptr;
}

}  // namespace zarvelo::house_ads
