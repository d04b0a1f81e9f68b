#pragma once

// The record of one patient. The reception draws it, and the rooms change it as they treat.

#include <array>
#include <bitset>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <string_view>

namespace zarvelo {

/// What a patient has come for.
enum class Disease { orthodontist = 1, oral_hygiene, dentist, minigame_1, minigame_2, minigame_3 };

constexpr bool is_minigame(Disease disease) {
    return disease >= Disease::minigame_1;
}
/// From 1 to 3.
constexpr int minigame_number(Disease disease) {
    return static_cast<int>(disease) - 3;
}

struct Room {
    Disease disease;
    std::string_view icon;
    /// The first scene of the case.
    std::string_view scene;
};

inline constexpr std::array<Room, 6> rooms{{
    {Disease::orthodontist, "images/reception/icon_orthodont.png", "orthodontist_1"},
    {Disease::oral_hygiene, "images/reception/icon_hygiene.png", "oralhygiene_1"},
    {Disease::dentist, "images/reception/icon_dentist.png", "dentist_1"},
    {Disease::minigame_1, "images/reception/icon_game.png", "minigame_1"},
    {Disease::minigame_2, "images/reception/icon_game.png", "minigame_2"},
    {Disease::minigame_3, "images/reception/icon_game.png", "minigame_3"},
}};

constexpr const Room& room_for(Disease disease) {
    return rooms.at(static_cast<int>(disease) - 1);
}

struct CaseScene {
    std::string_view name;
    Disease disease;
};

/// Every room and mini-game.
inline constexpr std::array<CaseScene, 10> case_scenes{{
    {"orthodontist_1", Disease::orthodontist},
    {"orthodontist_2", Disease::orthodontist},
    {"orthodontist_3", Disease::orthodontist},
    {"oralhygiene_1", Disease::oral_hygiene},
    {"oralhygiene_2", Disease::oral_hygiene},
    {"dentist_1", Disease::dentist},
    {"dentist_2", Disease::dentist},
    {"minigame_1", Disease::minigame_1},
    {"minigame_2", Disease::minigame_2},
    {"minigame_3", Disease::minigame_3},
}};

/// Nothing for a scene that needs no patient.
constexpr std::optional<Disease> case_of(std::string_view scene) {
    for (const auto& [name, disease] : case_scenes) {
        if (name == scene) return disease;
    }
    return std::nullopt;
}

/// An array whose elements are numbered from 1.
template <class T, int Count>
struct Numbered {
    std::array<T, Count> elements{};

    constexpr T& operator[](int number) { return elements.at(number - 1); }
    constexpr const T& operator[](int number) const { return elements.at(number - 1); }
    constexpr auto begin() const { return elements.begin(); }
    constexpr auto end() const { return elements.end(); }
    friend bool operator==(const Numbered&, const Numbered&) = default;
};

/// A tooth's place, counted from the back of the mouth: 1 to 4 upper left, 5 to 8 upper right,
/// 9 to 12 lower left, 13 to 16 lower right.
using Slot = int;
/// A space between two teeth: 1 to 7 in the upper jaw, 8 to 14 in the lower.
using Gap = int;

inline constexpr int slot_count = 16, teeth_per_jaw = 8, gap_count = 14;
inline constexpr auto all_slots = std::views::iota(1, slot_count + 1);
inline constexpr auto all_gaps = std::views::iota(1, gap_count + 1);

enum class Jaw { top, bottom };

constexpr Jaw jaw_of_slot(Slot slot) {
    return slot <= 8 ? Jaw::top : Jaw::bottom;
}
constexpr Jaw jaw_of_gap(Gap gap) {
    return gap <= 7 ? Jaw::top : Jaw::bottom;
}
constexpr auto slots_of(Jaw jaw) {
    return jaw == Jaw::top ? std::views::iota(1, 9) : std::views::iota(9, 17);
}

/// A tooth is a stack of these.
enum class ToothLayer {
    tooth = 1,
    /// Dirt. It comes and goes with the sad face.
    tooth_orange,
    sad,
    tooth_tartar,
    hole,
    black,
    /// The tint that whitening takes off.
    yellow,
    /// The coating that the oral-hygiene room brushes off.
    tooth_yellow,
    tooth_plaque,
    /// A crooked tooth has one of these two in place of `tooth`.
    tooth_angle1,
    tooth_angle2,
    glue,
    bracket,
    /// Makes the plaque heavy.
    full_plaque,
};

inline constexpr int tooth_layer_count = 14;

/// The layers that one tooth has.
class Tooth {
public:
    Tooth() = default;
    Tooth(std::initializer_list<ToothLayer> layers) {
        for (const ToothLayer layer : layers) set(layer);
    }

    bool has(ToothLayer layer) const { return layers_[static_cast<int>(layer)]; }
    void set(ToothLayer layer) { layers_.set(static_cast<int>(layer)); }
    void clear(ToothLayer layer) { layers_.reset(static_cast<int>(layer)); }
    bool is_crooked() const {
        return has(ToothLayer::tooth_angle1) || has(ToothLayer::tooth_angle2);
    }
    friend bool operator==(const Tooth&, const Tooth&) = default;

private:
    std::bitset<tooth_layer_count + 1> layers_;
};

enum class Gender { boy, girl };

constexpr std::string_view name_of(Gender gender) {
    return gender == Gender::boy ? "boy" : "girl";
}

/// What the dentist has to treat. The counts are those that the patient came with.
struct Problems {
    int tartar = 0, holes = 0, black_teeth = 0;
    bool whitening = false;
    bool bad_breath = false;
};

struct Patient {
    enum class Status { start, waiting, no, win, lose };
    Status status = Status::start;

    Gender gender = Gender::boy;
    /// Shirt and hair are 1 to 6, glasses 1 to 3, eyes 1 to 4.
    int top = 1, hair = 1;
    std::optional<int> glasses;
    int pupil = 1;

    /// The mouth.
    bool closed = true;
    bool sleep = false;

    /// A patient who has come to play has no layers on any tooth.
    Numbered<Tooth, slot_count> tooth;
    bool show_plaque = false;

    // The dentist's case.
    Problems disease;
    int bad_teeth = 0;

    // The orthodontist's.
    bool top_brackets_needed = false, bottom_brackets_needed = false;
    bool wire_top = false, wire_bottom = false;

    // Oral hygiene: the kind of food, 1 to 6, in each gap, and whether the tongue is coated.
    Numbered<std::optional<int>, gap_count> scrap;
    bool tongue = false;

    bool brackets_needed(Jaw jaw) const {
        return jaw == Jaw::top ? top_brackets_needed : bottom_brackets_needed;
    }
    int braced_teeth() const {
        return (top_brackets_needed + bottom_brackets_needed) * teeth_per_jaw;
    }
    bool has_wire(Jaw jaw) const { return jaw == Jaw::top ? wire_top : wire_bottom; }
};

}  // namespace zarvelo
