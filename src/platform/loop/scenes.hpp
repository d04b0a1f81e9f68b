#pragma once

#include <map>

#include "platform/display/group.hpp"

namespace zarvelo {

/// The hooks of a node that is a scene. Its constructor creates it, anew for every visit, and it is
/// removed as soon as it has heard `will_hide`.
class Scene {
public:
    virtual ~Scene() = default;

    virtual void will_show() {}
    /// The change of scene is over, and touches arrive.
    virtual void did_show() {}
    virtual void will_hide() {}
    /// False when the scene has no use for the back key.
    virtual bool onBackButtonPressed() { return false; }
};

/// Sent on the event bus after the scene's own hook of the same phase.
struct SceneEvent {
    enum class Phase { will_show, did_show, will_hide };
    std::string scene;
    Phase phase;
};

enum class SceneEffect { none, cross_fade };

class Scenes {
public:
    explicit Scenes(Platform& platform);

    /// Makes `name` stand for a T, built from its parent group and `services`.
    template <class T, class... Services>
    void define(std::string name, Services&... services) {
        builders_[std::move(name)] = [&services...](Group& parent) {
            T& scene = parent.add<T>(services...);
            return Built{scene, &scene};
        };
    }
    bool defined(std::string_view name) const { return builders_.contains(name); }

    /// Replaces the current scene at once. With a cross-fade, its last frame fades away over the
    /// new one, which gets no touches until then.
    void go_to(std::string name, SceneEffect effect = SceneEffect::none, Millis time = {});

    /// Empty before the first scene.
    const std::string& current_name() const { return name_; }
    Scene* current() const { return current_.view ? current_.hooks : nullptr; }
    Group* view() const { return current_.view.get(); }
    bool changing() const { return static_cast<bool>(curtain_); }

private:
    struct Built {
        Weak<Group> view;
        Scene* hooks = nullptr;
    };

    void tell(SceneEvent::Phase phase, void (Scene::*hook)());

    Platform& platform_;
    Group& layer_;
    std::map<std::string, std::function<Built(Group&)>, std::less<>> builders_;
    std::string name_;
    Built current_;
    Weak<Node> curtain_;
};

}  // namespace zarvelo
