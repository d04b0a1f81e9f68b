#pragma once

#include "core/debug_printer.hpp"
#include "core/lib_object.hpp"
#include "game/patient.hpp"
#include "platform/loop/scenes.hpp"

namespace zarvelo {

class CaseRecord;
class DeskPatient;
class GiftBox;
class HomeButton;
class SpeechBubble;
class StarCounter;
struct Practice;

/// The hub of the game. A patient comes to the desk and shows a case; the matching record, or the
/// speech bubble, leads to its room. A patient who comes back reacts, and makes way for the next.
class Reception : public Object, public Scene {
public:
    Reception(Group& parent, Practice& practice);

    /// Draws a patient, of the `wanted` case if there is one, and lets them walk in.
    void new_patient(std::optional<Disease> wanted = std::nullopt);

    void did_show() override;
    bool onBackButtonPressed() override;

private:
    void add_desk();
    void add_gift_or_flowers();
    void add_patient();
    void add_speech_bubble();
    void dismiss_patient();
    void call_next_patient();

    void record_lifted(CaseRecord& record);
    void bubble_tapped();
    void shut_scene();
    void leave_for_room();
    void go_to_room();

    void gift_opened();
    void gift_emptied();

    Practice& practice_;
    DebugPrinter print_{core, "Reception:"};
    /// The bottom edge of the screen, less its inset.
    const double floor_;

    Group& back_ = add_layer("back");
    Group& game_ = add_layer("game");
    Group& front_ = add_layer("front");
    Group& tools_ = add_layer("tools");
    StarCounter& star_counter_;
    HomeButton& home_button_;

    Weak<GiftBox> gift_;
    Weak<DeskPatient> patient_;
    Weak<SpeechBubble> dialog_;
    /// Up during the gift, and on the way to a room.
    Weak<Node> blocker_;
};

}  // namespace zarvelo
