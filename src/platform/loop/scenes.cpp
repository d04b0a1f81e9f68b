/*
 * Swaps the node tree of one scene for that of the next inside a single layer, and announces each
 * phase by the scene's hook first and the event bus second. A cross-fade hangs the old scene's
 * last frame over the new one and holds back did_show until it has faded.
 */
#include "platform/loop/scenes.hpp"

#include <stdexcept>

#include "platform/display/figures.hpp"
#include "platform/platform.hpp"

namespace zarvelo {
namespace {

/// The last frame of a scene that is gone. It swallows touches for as long as it hangs there.
class Curtain : public Figure {
public:
    Curtain(Group& parent, DrawList frame)
        : Figure(parent, parent.platform().screen.actual().size()),
          frame_(std::make_shared<DrawList>(std::move(frame))) {
        set_position(Screen::centre);
        swallow_touches();
    }

private:
    std::optional<draw::Leaf::Shape> shape() const override { return draw::Still{frame_}; }

    std::shared_ptr<const DrawList> frame_;
};

}  // namespace

Scenes::Scenes(Platform& platform)
    : platform_(platform), layer_(platform.stage.content().add<Group>()) {}

void Scenes::go_to(std::string name, SceneEffect effect, Millis time) {
    const auto builder = builders_.find(name);
    // Checked before anything changes, so an unknown name leaves the current scene standing.
    if (builder == builders_.end()) throw std::invalid_argument("no scene is called " + name);

    DrawList last_frame;
    // Drawn before will_hide and the clearing, while the old scene is still whole.
    if (current_.view && effect == SceneEffect::cross_fade) current_.view->draw(last_frame, {}, 1);
    tell(SceneEvent::Phase::will_hide, &Scene::will_hide);
    layer_.clear();

    name_ = std::move(name);
    current_ = builder->second(layer_);
    tell(SceneEvent::Phase::will_show, &Scene::will_show);
    if (effect == SceneEffect::none) return tell(SceneEvent::Phase::did_show, &Scene::did_show);

    curtain_ = layer_.add<Curtain>(std::move(last_frame));
    animate(*curtain_).to({.alpha = 0}, time).call([this] {
        // Removed first, so that changing() is already false when did_show is heard.
        curtain_->remove();
        tell(SceneEvent::Phase::did_show, &Scene::did_show);
    });
}

void Scenes::tell(SceneEvent::Phase phase, void (Scene::*hook)()) {
    if (!current()) return;
    // Made before the hook runs, so that it keeps this scene's name even if the hook calls go_to.
    const SceneEvent event{name_, phase};
    (current()->*hook)();
    platform_.events.dispatch(event);
}

}  // namespace zarvelo
