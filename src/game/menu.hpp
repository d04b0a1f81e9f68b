/*
 * Declares the title screen as a scene that is built whole in its constructor and left through
 * start(), the shared end of its start controls.
 */
#pragma once

#include "core/lib_object.hpp"
#include "platform/loop/scenes.hpp"

namespace zarvelo {

struct Practice;

/// The title screen.
class Menu : public Object, public Scene {
public:
    Menu(Group& parent, Practice& practice);

    void will_show() override;
    void did_show() override;

private:
    void add_start_area();
    void add_privacy_button();
    void add_logo();
    void add_start_button();
    void add_music_switch();
    void add_version_label();

    void start(Node& touched);
    void on_destroy() override;

    Practice& practice_;
    Weak<Node> start_button_;
    // Cleared by the first start and not set again, so each menu object leaves once.
    bool taps_allowed_ = true;
};

}  // namespace zarvelo
