#pragma once

#include "core/debug_printer.hpp"
#include "game/character/tables.hpp"
#include "game/character/view.hpp"

namespace zarvelo {

class Emitter;
struct Practice;

enum class Cured { no, yes };
enum class Sparkle { no, yes };

/// The floss's pose: the quarter of the mouth that it works in.
enum class FlossSide { upper_left = 1, upper_right, lower_left, lower_right };

/// The patient in the chair. It is built from the practice's patient record and writes every
/// treatment back at once, so that the next room finds the patient as this one left them.
///
/// Its parent must lie unscaled at the content origin. Points are in content coordinates. Every
/// treatment takes what a hit test found, and does nothing when that is no tooth:
///
///     if (patient.brush_tooth(patient.get_tooth(tip))) count_stroke();
class Character : public Object {
public:
    using MaybeSlot = std::optional<Slot>;

    /// The splash of spit goes into the scene's `particles` layer, and what lets the eyes follow
    /// a finger into its `ui` layer.
    Character(Group& parent, Practice& practice, Group& particles, Group& ui);

    Patient& record;
    /// How far below the centre of the screen the character stands.
    const double start_y_offset;
    const Point home_position;

    /// One of the two shows. Tools may be hung into the open view and into its jaws.
    PatientView& closed;
    PatientView& opened;
    Image& uvula;
    Image& tongue;
    /// The tongue's coat, for a patient who has one.
    const Weak<Image> tongue2;

private:
    Group& saliva_group_;

public:
    Group& top_tooth;
    Group& bottom_tooth;

    /// Whether the mouth closes by itself a while after the eyes were let go.
    bool closing_enabled = true;
    /// While the saliva ejector hangs in the mouth, it cannot close.
    bool ejector = false;
    /// Set by the room that flosses.
    Weak<Node> floss;

    /// From 0 to 100. It keeps its value while the pool drains.
    double saliva = 0;
    /// Scraps of food that are still between the teeth.
    int scraps = 0;
    /// Brackets that were set since the character was built.
    int top_brackets = 0, bottom_brackets = 0;

    Group& jaw(Jaw which) const { return which == Jaw::top ? top_tooth : bottom_tooth; }
    /// What a tool is brought to.
    Point mouth_point() const { return position() + Point{0, 40}; }
    Point tooth_position(Slot slot) const { return position() + slot_centre(slot); }

    // The eyes and the brows.

    /// Makes the eyes follow `target`, and opens the mouth. To have them look at the finger that
    /// holds a tool, give the tool's `move_offset` from it: a member, which is read every frame.
    void set_eyes_target(Node& target, const Point* move_offset = nullptr);
    /// Lets the eyes go back to rest.
    void set_eyes_target(std::nullopt_t);
    void open_eyes();
    void close_eyes();
    void start_blink();
    void stop_blink();
    void left_blink() { wink(PatientView::left); }
    void right_blink() { wink(PatientView::right); }
    void sleep();
    void eyes_shake(bool on);
    void pulling_tooth_animate(bool on);

    // The body and the mouth.

    void start_breathe();
    void stop_breathe();
    void open_mouth();
    void close_mouth();
    void add_bad_breath();
    void remove_bad_breath(Cured cured);
    /// True for each of the 141 strokes that thin the coat.
    bool scrap_tongue(Point point);
    Image& create_lump();

    // Saliva and mouthwash.

    void start_saliva();
    void stop_saliva();
    void drain_saliva();
    void stop_drain_saliva() { start_saliva(); }
    void start_drops();
    void stop_drops();
    void fill_mouthwash();
    void drain_mouthwash(bool with_plaque = false);
    void spit();

    // Finding teeth.

    MaybeSlot get_tooth(Point point) const;
    MaybeSlot get_center_tooth(Point point) const;
    /// The tooth whose edge along the gum lies under `point`.
    MaybeSlot get_bottom_tooth(Point point) const;
    /// Every tooth near `point`.
    std::vector<Slot> get_teeth(Point point) const;

    // Stroke treatments answer true for so many strokes; the one after them ends the job.

    /// 45 strokes.
    bool brush_tooth(MaybeSlot slot);
    /// 20 strokes, or with `force` none.
    bool clean_tooth(MaybeSlot slot, bool force = false);
    /// 71 strokes.
    bool remove_tartar(MaybeSlot slot);
    /// 61 strokes.
    bool whiten_tooth(MaybeSlot slot);
    bool plaque_tooth(MaybeSlot slot);
    /// Hides the hole. Taking it off the record is the room's business.
    void remove_hole(MaybeSlot slot);
    /// Lets the tooth sparkle, unless something on it is still to be treated.
    void tooth_finished(MaybeSlot slot);

    // Black teeth.

    /// Nothing, unless the tooth is black.
    std::optional<ToothData> get_tooth_data(MaybeSlot slot) const;
    void hide_black_tooth(MaybeSlot slot);
    void show_black_tooth(MaybeSlot slot);
    std::optional<ToothData> remove_tooth(MaybeSlot slot);
    void grow_tooth(MaybeSlot slot);

    // Braces.

    /// 11 strokes.
    bool add_glue(MaybeSlot slot, bool full = false);
    /// False unless the tooth has a full drop of glue and no bracket yet.
    bool add_bracket(MaybeSlot slot);
    void add_wire(Jaw jaw, Sparkle sparkle);
    bool can_add_rubber(MaybeSlot slot) const;
    /// `colour` is 1 to 10. True for a tooth's first band; a later one only changes the colour.
    bool add_rubber(MaybeSlot slot, int colour);

    // Flossing.

    void add_food_scrap(Gap gap, int kind);
    /// The first gap that the floss's string is in, of all of them or of just the one.
    std::optional<Gap> floss_in_tooth(std::optional<Gap> gap = std::nullopt) const;
    /// Works the scrap looser if the string crosses it. True when it falls out.
    bool remove_scrap(Gap gap);
    /// Pulls floss that was pushed too deep back to the end of the gap. True when it did.
    bool move_floss_to_closest_point(Gap gap);
    void teeth_over(Slot first, Slot last);
    void put_teeth_over(Gap gap);
    void arrange_teeth(FlossSide side);

private:
    /// One picture of a tooth's stack, and how far its treatment has come.
    struct Layer {
        Weak<Image> image;
        int count = 0;
        /// Its last change has begun, and runs by itself.
        bool finishing = false;
    };
    struct DrawnTooth {
        Numbered<Layer, tooth_layer_count> layers;
        Weak<Image> rubber;
    };
    struct Scrap {
        Weak<Image> image;
        /// Which crumbs it sheds.
        int id = 0;
        /// The crossings that it still withstands.
        int to_fall = 0;
    };
    /// The bubbles belong to the open view; the rest is drawn in front of both views.
    struct Emitters {
        Emitter& breath;
        Emitter& mouthwash;
        std::array<std::reference_wrapper<Emitter>, 3> food;
        Emitter& finished;
    };

    void on_destroy() override;
    Emitters init_particles();
    Group& add_to_mouth(const std::string& key, Point place);
    void add_teeth();
    void add_eye_touch(Group& ui);

    void aim_eyes(Weak<Node> target, const Point* move_offset);
    void move_eyes();
    void show_eye(PatientView::Side side, bool open);
    void wink(PatientView::Side side);

    void raise_saliva();
    void add_drop();
    void raise_bubbles_and_lower_teeth();

    /// Null for no tooth, and for a layer that is not drawn.
    Layer* find_layer(MaybeSlot slot, ToothLayer layer);
    Image* layer_image(MaybeSlot slot, ToothLayer layer) const;
    Image& add_tooth(Slot slot, ToothLayer layer);
    void remove_layer(Slot slot, ToothLayer layer);
    bool wear_off(MaybeSlot slot, ToothLayer layer, double threshold);
    bool clean_plaque(MaybeSlot slot);
    void set_tooth_visible(MaybeSlot slot, bool shown);
    Image& draw_wire(Jaw jaw);
    bool string_crosses(Point a, Point b) const;
    bool string_crosses(const GapLine& line) const;

    DebugPrinter log_;
    Group& particles_;
    Image& saliva_pool_;
    Image& mouthwash_;
    Group& mouthwash_particles_;
    Emitters emitters_;
    Group& drops_;
    Weak<Image> spit_;

    Weak<Node> eyes_target_;
    /// A member of the target, and so read only while the target lives.
    const Point* eyes_offset_ = nullptr;
    bool eyes_centered_ = false;
    /// From the finger to the middle of the screen.
    Point finger_offset_;

    int tongue_strokes_ = 0;
    Numbered<DrawnTooth, slot_count> teeth_;
    Numbered<Scrap, gap_count> scraps_;
};

}  // namespace zarvelo
