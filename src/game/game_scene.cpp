/*
 * Sets up what the treatment rooms and mini-games share: layers, background, star counter and
 * corner buttons.
 */
#include "game/game_scene.hpp"

#include "core/core.hpp"
#include "game/lib_coins/star_counter.hpp"
#include "game/practice.hpp"

namespace zarvelo {

// The layers are initialized in the class before the counter, and both buttons take the counter,
// so this order must stay.
GameScene::GameScene(Group& parent, Practice& practice, std::string_view background)
    : Object(parent, practice.core),
      practice(practice),
      star_counter(add_item("star_counter", ui.add<StarCounter>(practice))),
      back_button(add_item("back_button", ui.add<BackButton>(star_counter))),
      next_button(add_item("next_button", ui.add<NextButton>(star_counter, NextButtonParams{}))) {
    add_image("bg", back, {std::string(background), 360, 704, Screen::centre.x, Screen::centre.y});
}

void GameScene::did_show() {
    utils::logScreen(core, platform().scenes.current_name());
}

// The device's back key acts as a release of the on-screen button.
bool GameScene::onBackButtonPressed() {
    back_button.button.release();
    return true;
}

}  // namespace zarvelo
