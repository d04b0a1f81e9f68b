#pragma once

#include <string_view>

#include "game/lib_ui/scene_buttons.hpp"
#include "platform/loop/scenes.hpp"

namespace zarvelo {

struct Practice;

/// Where the reception sends a patient: a treatment room or a mini-game. Both have these layers, a
/// background, the stars and a button in each top corner.
class GameScene : public Object, public Scene {
public:
    Practice& practice;

    Group& back = add_layer("back");
    Group& shadows = add_layer("shadows");
    Group& game = add_layer("game");
    Group& front = add_layer("front");
    Group& ui = add_layer("ui");
    Group& particles = add_layer("particles");

    StarCounter& star_counter;
    BackButton& back_button;
    NextButton& next_button;

    void did_show() override;
    bool onBackButtonPressed() override;

protected:
    GameScene(Group& parent, Practice& practice, std::string_view background);
};

}  // namespace zarvelo
