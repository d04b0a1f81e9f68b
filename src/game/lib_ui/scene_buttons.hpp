#pragma once

// The buttons in the top corners of a scene. Their parent lies at the content origin.

#include <vector>

#include "core/lib_object.hpp"
#include "platform/widgets/push_button.hpp"

namespace zarvelo {

class Character;
class StarCounter;

/// A button that ends its scene. From its release on, no touch and no back key reaches that scene.
class SceneButton : public Object {
public:
    /// For the back key, call its `release`.
    PushButton& button;

protected:
    enum class Corner { left, right };

    SceneButton(Group& parent, StarCounter& star_counter, std::string_view image, Corner corner);

    /// Disables the button, and returns the blocker that shuts the scene off.
    Rect& shut_scene();
    /// Shuts the scene, answers the press and fades to `scene`.
    void go_back_to(const std::string& scene);

    StarCounter& star_counter_;
};

/// To the reception, with the visit lost.
class BackButton : public SceneButton {
public:
    BackButton(Group& parent, StarCounter& star_counter);
};

/// To the menu.
class HomeButton : public SceneButton {
public:
    HomeButton(Group& parent, StarCounter& star_counter);
};

struct NextButtonParams {
    /// Without one, the scene takes touches again when all is done.
    std::string next_scene;
    /// Comes to rest before the change, and closes its mouth for the stars.
    Weak<Character> patient;
    /// In shelf order. They drop off the screen, the last one first.
    std::vector<Weak<Node>> tools;
    /// Stars to pay, one at a time.
    int coins = 0;
    /// How long the scene has for its own leave-taking. With tools, their fall sets the time.
    Millis delay{300};
    /// Called before the tools drop, and when all is under way.
    Callback onRelease, callback;
};

/// On to the next scene, with the visit won. It is hidden until the scene shows it.
class NextButton : public SceneButton {
public:
    NextButton(Group& parent, StarCounter& star_counter, NextButtonParams params);

    /// They are read at the release, so a scene may fill them in later.
    NextButtonParams params;
    /// A finger has been on the button.
    bool clicked = false;

    void show() { visible = true; }
    void hide() { visible = false; }
    void bounce();

private:
    void release();
    /// Each returns how long it takes.
    Millis drop_tools();
    Millis pay_stars(Millis delay);
    void calm_patient(Millis delay);
    void go_on(Rect& blocker);
};

}  // namespace zarvelo
