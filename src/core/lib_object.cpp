#include "core/lib_object.hpp"

#include "core/core.hpp"
#include "core/debug_printer.hpp"

namespace zarvelo {
namespace {

DebugPrinter printer(const Core& core) {
    return {core, "OBJECT"};
}

/// Null when nothing is filed under `key`, or what was is gone.
template <class T>
T* filed(const Object::Registry<Weak<T>>& registry, std::string_view key) {
    const auto entry = registry.find(key);
    return entry == registry.end() ? nullptr : entry->second.get();
}

/// False when nothing is filed under `key`.
bool cancel(Object::Registry<Handle>& registry, std::string_view key) {
    const auto entry = registry.find(key);
    if (entry == registry.end()) return false;
    registry.erase(entry);
    return true;
}

void remove_all(auto& registry) {
    for (const auto& [key, node] : std::exchange(registry, {})) {
        if (node) node->remove();
    }
}

void pause_handles(Node& node, bool paused) {
    node.transition.pause(paused);
    node.timer.pause(paused);
}

Image& make_image(Group& parent, const ImageDefinition& definition) {
    if (!definition.sprite_data) {
        return parent.add<Image>(definition.image, Size{definition.width, definition.height});
    }
    auto& sprite = parent.add<Sprite>(definition.image, *definition.sprite_data);
    if (!definition.sequence.empty()) sprite.set_sequence(definition.sequence);
    if (!definition.no_autoplay) sprite.play();
    return sprite;
}

}  // namespace

Image& add_image(Group& parent, const ImageDefinition& definition) {
    Image& image = make_image(parent, definition);
    image.set({.x = definition.x,
               .y = definition.y,
               .rotation = definition.rotation,
               .scale = definition.scale,
               .scale_x = definition.scale_x,
               .scale_y = definition.scale_y,
               .alpha = definition.alpha,
               .anchor_x = definition.anchor_x,
               .anchor_y = definition.anchor_y});
    image.visible = definition.visible;
    image.blend = definition.blend;
    image.color = definition.tint;
    return image;
}

Rect& add_touch_blocker(Group& parent) {
    auto& blocker = parent.add<Rect>(parent.platform().screen.actual().size());
    blocker.set_position(Screen::centre);
    blocker.alpha = 0;
    blocker.hit_testable = true;
    blocker.swallow_touches();
    return blocker;
}

Object::Object(Group& parent, Core& core, std::optional<Size> container)
    : Group(parent), SoundFunctions(*this, core), core(core) {
    clip = container;
}

Events& Object::events() const {
    return platform().events;
}

const Screen& Object::screen() const {
    return platform().screen;
}

Random& Object::random() const {
    return platform().random;
}

void Object::file_item(const std::string& key, Node& node) {
    // Short-lived items would otherwise leave their names behind for as long as the object lives.
    std::erase_if(items, [](const auto& entry) { return !entry.second; });
    node.name = key;
    items[key] = node;
}

Image& Object::add_image(const std::string& key, Group& parent, const ImageDefinition& definition) {
    return add_item(key, zarvelo::add_image(parent, definition));
}

Group& Object::add_layer(const std::string& key) {
    if (key.empty()) {
        printer(core)("ERROR - add_layer: missing parameters");
        return *this;
    }
    if (Group* layer = filed(layers, key)) {
        printer(core)("ERROR - layer already exists: {}", key);
        return *layer;
    }
    auto& layer = add<Group>();
    layer.name = key;
    layers[key] = layer;
    return layer;
}

Group& Object::add_group(const std::string& key, const std::string& layer) {
    if (key.empty()) {
        printer(core)("ERROR - add_group: missing parameters");
        return *this;
    }
    Group* home = filed(layers, layer);
    if (Group* group = filed(groups, key)) {
        printer(core)("WARNING - group already exists: {}", key);
        if (home) {
            home->insert(*group);
            printer(core)("WARNING - group reinserted to new parent: {}", layer);
        }
        return *group;
    }
    if (!home && !layer.empty()) {
        printer(core)("WARNING - creating groups parent layer: {}", layer);
        home = &add_layer(layer);
    }
    return add_group(key, home ? *home : *this);
}

Group& Object::add_group(const std::string& key, Group& parent) {
    if (key.empty()) {
        printer(core)("ERROR - add_group: missing parameters");
        return parent;
    }
    auto& group = parent.add<Group>();
    group.name = key;
    groups[key] = group;
    return group;
}

void Object::cancel_transition(std::string_view key) {
    if (cancel(transitions, key)) return;
    Node* node = filed(items, key);
    if (!node) node = filed(groups, key);
    if (!node) node = filed(layers, key);
    if (node) node->transition.cancel();
}

void Object::cancel_timer(std::string_view key) {
    cancel(timers, key);
}

void Object::destroy_item(std::string_view key) {
    const auto entry = items.find(key);
    if (entry == items.end()) return;
    if (const auto item = items.extract(entry).mapped()) item->remove();
}

void Object::on_remove() {
    on_destroy();
    cancel_sound();
    transitions.clear();
    timers.clear();
    remove_all(items);
    remove_all(groups);
    remove_all(layers);
}

void Object::pause(bool paused) {
    if (paused == is_paused_) return;
    on_pause(paused);
    is_paused_ = paused;
    sound_channel.pause(paused);
    pause_handles(*this, paused);
    for (auto* registry : {&transitions, &timers}) {
        for (auto& [key, handle] : *registry) handle.pause(paused);
    }
    for (const auto& [key, item] : items) {
        if (item) pause_item(key, *item, paused);
    }
    for (const auto* registry : {&groups, &layers}) {
        for (const auto& [key, group] : *registry) {
            if (group) pause_handles(*group, paused);
        }
    }
}

void Object::pause_item(const std::string& key, Node& item, bool paused) {
    const bool runs_on = std::ranges::find(ignoring_pause_, key) != ignoring_pause_.end();
    if (auto* object = dynamic_cast<Object*>(&item)) {
        if (!runs_on) object->pause(paused);
        return;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(&item); sprite && !runs_on) {
        paused ? sprite->pause() : sprite->play();
    }
    pause_handles(item, paused);
}

}  // namespace zarvelo
