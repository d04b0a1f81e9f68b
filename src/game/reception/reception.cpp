/*
 * Builds the reception and steers a visit through it. The constructor looks at the practice: a
 * patient already there acts out their status and walks off before a new one is drawn, otherwise a
 * new one comes in at once. Lifting the matching record or tapping the bubble shuts the scene,
 * lets the bubble vanish and then changes to the room. The gift shuts the scene in the same way,
 * but opens it again once its stars are out.
 */
#include "game/reception/reception.hpp"

#include "core/core.hpp"
#include "core/database.hpp"
#include "core/ui_effects.hpp"
#include "core/utils.hpp"
#include "game/lib_coins/star_counter.hpp"
#include "game/lib_ui/scene_buttons.hpp"
#include "game/practice.hpp"
#include "game/reception/case_record.hpp"
#include "game/reception/desk_patient.hpp"
#include "game/reception/gift_box.hpp"
#include "game/reception/scene_shortcuts.hpp"
#include "game/reception/speech_bubble.hpp"

namespace zarvelo {
namespace {

constexpr Point centre = Screen::centre;

/// What every visit puts back. It comes first, because the banner moves all that hangs at the top.
Practice& tidied(Practice& practice) {
    practice.core.morvik_settings.showBanner = true;
    practice.lib_ads.keep_banner_hidden = false;
    practice.minigame_price = Practice::lowest_price;
    practice.lamp_on = false;
    return practice;
}

}  // namespace

// Members are initialized in the order of the header, so the layers exist before the star counter,
// and the star counter before the home button that is given it.
Reception::Reception(Group& parent, Practice& practice)
    : Object(parent, practice.core),
      practice_(tidied(practice)),
      floor_(screen().bottom() - utils::get_safe_offset(core, Orientation::portrait)),
      star_counter_(add_item("star_counter", tools_.add<StarCounter>(practice))),
      home_button_(add_item("home_button", tools_.add<HomeButton>(star_counter_))) {
    add_image("bg", back_, {"images/reception/background1.png", 360, 704, centre.x, centre.y});
    add_desk();
    add_gift_or_flowers();
    star_counter_.to_front();
    if (core.morvik_settings.debug) add_scene_shortcuts(tools_, practice);

    LibAds& ads = practice.lib_ads;
    if (practice.patient) {
        // The banner is shown only if no interstitial was.
        if (!ads.show_interstitial("new_customer")) ads.show_banner();
        dismiss_patient();
    } else {
        ads.show_banner();
        new_patient();
    }
}

void Reception::did_show() {
    utils::logScreen(core, platform().scenes.current_name());
    utils::rateDialog(core);
}

bool Reception::onBackButtonPressed() {
    // The key is ignored while a bubble exists but isn't fully opaque, as in the time before it
    // appears, during its fades and while the gift hides it.
    if (!dialog_ || dialog_->alpha >= 1) home_button_.button.release();
    return true;
}

void Reception::add_desk() {
    const double inset = screen().bottom() - floor_;
    // The inset stretches the table downwards only. With an inset of 30 it is 165 high and centred
    // at floor_ - 32.5, so its top stays at floor_ - 115 and its bottom lies 20 below the screen's
    // edge.
    add_image(
        "table", front_,
        {"images/reception/table.png", 360, 135 + inset, centre.x, floor_ - 47.5 + inset / 2});
    for (int id = 1; id <= CaseRecord::count; ++id) {
        auto& record =
            add_item(fmt::format("object_{}", id), front_.add<CaseRecord>(core, id, floor_));
        record.on_lifted = [this, &record] { record_lifted(record); };
    }
}

void Reception::add_gift_or_flowers() {
    const Point shelf{screen().left() / 2, centre.y + 7};
    database::create(core);
    if (!is_gift_due(core)) {
        add_image("flower", back_,
                  {"images/reception/flowers.png", 45, 57, shelf.x + 37.5, shelf.y});
        // gift_ stays null on such a visit, so it is checked before each use elsewhere.
        return;
    }
    gift_ = add_item("gift", back_.add<GiftBox>(star_counter_));
    // The box's origin is on its right edge, so half its width is added to centre it 35 to the
    // right of the shelf point.
    gift_->set_position(shelf + Point{35 + gift_->local_bounds().width() / 2, 0});
    gift_->on_opened = [this] { gift_opened(); };
    gift_->on_star = [this] {
        timers["animation"] = after(300ms, [this] { patient_->setAnimation("stars", false); });
    };
    gift_->on_emptied = [this] { gift_emptied(); };
}

void Reception::new_patient(std::optional<Disease> wanted) {
    const bool can_pay = practice_.lib_coins.get_coins() >= practice_.minigame_price;
    // The qualified name is needed, because the member function hides the free one. It has to run
    // first: the patient and the bubble below are made from what it puts into the practice.
    zarvelo::new_patient(practice_, random(), can_pay, wanted);
    print_("new patient for {}", room_for(*practice_.disease).scene);

    add_patient();
    patient_->walk_in();
    add_speech_bubble();
    if (gift_) gift_->enabled = true;
}

void Reception::add_patient() {
    destroy_item("patient");
    const Point desk{centre.x - 10, floor_ + 110};
    patient_ = add_item("patient", game_.add<DeskPatient>(practice_, desk));
}

void Reception::add_speech_bubble() {
    destroy_item("dialog");
    dialog_ = add_item("dialog", front_.add<SpeechBubble>(core, *practice_.disease));
    dialog_->set_position({centre.x + 40, floor_ - 280});
    dialog_->on_finger_down([this] { bubble_tapped(); });
}

void Reception::dismiss_patient() {
    add_patient();
    // gift_opened and gift_emptied use dialog_ unchecked, and there is no bubble until the next
    // patient comes.
    if (gift_) gift_->enabled = false;
    patient_->timers["animation"] =
        patient_->after(250ms, [this] { patient_->play_status_animation(); });
    // The reaction starts at 250 ms, which leaves it 1750 ms before the patient goes.
    patient_->timers["go"] = patient_->after(2000ms, [this] { call_next_patient(); });
}

void Reception::call_next_patient() {
    patient_->walk_off().call([this] { new_patient(); });
}

void Reception::record_lifted(CaseRecord& record) {
    // Only a waiting patient can be sent on or refuse. In any other status the record just goes
    // back, and the patient repeats the animation of that status.
    if (practice_.patient->status == Patient::Status::waiting) {
        if (dialog_ && record.matches(*practice_.disease)) {
            shut_scene();
            return leave_for_room();
        }
        practice_.set_status(Patient::Status::no);
    }
    patient_->play_status_animation();
    record.put_back();
}

void Reception::bubble_tapped() {
    if (dialog_->busy()) return;
    core.sounds.buttonSound();
    shut_scene();
    ui_effects::press(*dialog_).call([this] { leave_for_room(); });
}

/// Nothing can be tapped, and the back key leads nowhere.
void Reception::shut_scene() {
    // gift_emptied takes the blocker away again. On the way to a room it stays up.
    blocker_ = add_touch_blocker(*this);
    home_button_.button.isEnabled = false;
}

void Reception::leave_for_room() {
    // The bubble takes 150 + 250 + 50 = 450 ms to vanish, and only then does the scene change.
    dialog_->vanish().call([this] { go_to_room(); });
}

void Reception::go_to_room() {
    practice_.lib_ads.hide_banner();
    // The next visit turns this on again in tidied.
    core.morvik_settings.showBanner = false;
    platform().scenes.go_to(std::string(room_for(*practice_.disease).scene), Core::effect_next,
                            Core::effect_time);
}

void Reception::gift_opened() {
    shut_scene();
    patient_->step_aside();
    dialog_->hide();
}

void Reception::gift_emptied() {
    blocker_->remove();
    home_button_.button.isEnabled = true;
    patient_->step_back();
    dialog_->unhide();
    patient_->play_status_animation();
}

}  // namespace zarvelo
