#pragma once

#include <map>

#include "core/sound_functions.hpp"
#include "platform/display/group.hpp"
#include "platform/display/screen.hpp"
#include "platform/display/sprite.hpp"
#include "platform/loop/events.hpp"
#include "platform/loop/input.hpp"
#include "platform/loop/tweens.hpp"
#include "platform/random.hpp"

namespace zarvelo {

struct Core;

/// An image or sprite, and how it is placed.
struct ImageDefinition {
    std::string image;
    double width = 0, height = 0;
    double x = 0, y = 0;
    double rotation = 0;
    double scale = 1;
    std::optional<double> scale_x, scale_y;
    double alpha = 1;
    double anchor_x = 0.5, anchor_y = 0.5;
    bool visible = true;
    Blend blend = Blend::normal;
    Color tint = white;

    /// Makes it a Sprite, with the size of its frames.
    std::optional<SpriteSheet> sprite_data;
    std::string sequence;
    bool no_autoplay = false;
};

Image& add_image(Group& parent, const ImageDefinition& definition);

/// A rectangle over the whole screen, for a parent at the content origin, that swallows every touch
/// without being seen. Clear its `hit_testable` to let touches pass.
Rect& add_touch_blocker(Group& parent);

/// The base of every scene, dialog, button and character: a group that keeps its children, timers
/// and tweens under names, to cancel, pause and destroy them by. What a class reads again, it also
/// keeps as a typed member of the same name:
///
///     Group& front = add_layer("front");
///     Image& table = add_image("table", front, {.image = "table.png", .width = 360, .height =
///     135});
class Object : public Group, public SoundFunctions {
public:
    template <class T>
    using Registry = std::map<std::string, T, std::less<>>;

    /// With a `container` size, the object clips its children to it.
    Object(Group& parent, Core& core, std::optional<Size> container = std::nullopt);

    Core& core;

    /// What is filed here goes when the object does, wherever on the display it lies.
    Registry<Weak<Node>> items;
    Registry<Weak<Group>> groups, layers;
    Registry<Handle> timers, transitions;

    /// Files `node` in `items`. An item that had the name stays on the display, unfiled.
    template <std::derived_from<Node> T>
    T& add_item(const std::string& key, T& node) {
        file_item(key, node);
        return node;
    }
    Image& add_image(const std::string& key, Group& parent, const ImageDefinition& definition);
    /// A new group in front of the object's children. A name that is taken gives its layer. An
    /// empty name makes nothing and gives the object itself.
    Group& add_layer(const std::string& key);
    /// A new group in the named layer, which is made if need be, or else in the object itself. A
    /// name that is taken gives its group, moved into that layer if there is one. An empty name
    /// makes nothing and gives the object itself.
    Group& add_group(const std::string& key, const std::string& layer = {});
    /// A new group in any parent. An empty name makes nothing and gives `parent`.
    Group& add_group(const std::string& key, Group& parent);

    /// Cancels the tween of that name, else that of the item, group or layer of that name.
    void cancel_transition(std::string_view key);
    void cancel_timer(std::string_view key);

    void destroy_item(std::string_view key);
    /// Harmless twice. Removing one of the object's ancestors does the same.
    void destroy() { remove(); }

    /// Pauses or resumes the object's sound, and the tweens, timers and sprites of all that is
    /// filed.
    void pause(bool paused);
    bool is_paused() const { return is_paused_; }
    /// Lets the sprite or object filed under `key` run on during a pause.
    void ignore_pause(std::string key) { ignoring_pause_.push_back(std::move(key)); }

protected:
    /// Called once, while everything is still in place.
    virtual void on_destroy() {}
    virtual void on_pause(bool /*paused*/) {}

    /// Listens on the event bus for as long as the object lives.
    template <class Event>
    Ticket listen(std::invocable<const Event&> auto listener) {
        return events().listen<Event>(*this, std::move(listener));
    }
    Events& events() const;
    const Screen& screen() const;
    Random& random() const;

private:
    void file_item(const std::string& key, Node& node);
    void pause_item(const std::string& key, Node& item, bool paused);
    void on_remove() final;

    bool is_paused_ = false;
    std::vector<std::string> ignoring_pause_;
};

}  // namespace zarvelo
