/*
 * Reads a skeleton from JSON and checks it, so that the code that poses it can index without
 * checks of its own. `parse_skeleton` goes through the file in order of dependence: bones, limbs,
 * slots, skins, animations, each part turning names into indexes of the lists before it. The first
 * fault ends the parse with an exception, which `load_skeleton` turns into a log entry and an
 * empty skeleton.
 */
#include "platform/skeleton/skeleton_data.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/platform.hpp"

namespace zarvelo {
namespace {

using nlohmann::json;
using namespace rig;
using Channels = std::vector<double Transform::*>;

// Also keeps an event's value within the range of an `int` when it is cast.
constexpr double largest_number = 1e6;

void require(bool holds, std::string_view complaint, std::string_view subject) {
    if (!holds) throw std::runtime_error(fmt::format("{}: {}", complaint, subject));
}

double number(const json& value) {
    const auto result = value.get<double>();
    // The comparison is false for NaN too, so that is refused as well.
    require(std::abs(result) <= largest_number, "number too large", std::to_string(result));
    return result;
}

double number(const json& record, const char* field, double otherwise) {
    // Only an absent field gets the default. One that is null or of another type throws.
    return record.contains(field) ? number(record.at(field)) : otherwise;
}

/// A field that may be left out, when it would be an empty list or table.
const json& optional_part(const json& record, const char* field) {
    // Static, because a reference to it is returned. Iterating over a null value gives no rounds.
    static const json nothing;
    return record.contains(field) ? record.at(field) : nothing;
}

template <class Named>
std::size_t index_of(const std::vector<Named>& known, const std::string& name) {
    // If a name occurs twice, the first one is meant.
    const auto found = std::ranges::find(known, name, &Named::name);
    require(found != known.end(), "unknown name", name);
    return static_cast<std::size_t>(found - known.begin());
}

// `bend` stays 0 here. Only `read_limb` sets it.
Transform read_transform(const json& record) {
    return {number(record, "x", 0), number(record, "y", 0), number(record, "rotation", 0),
            number(record, "scale_x", 1), number(record, "scale_y", 1)};
}

Bone read_bone(const json& record, const std::vector<Bone>& earlier) {
    Bone bone{.name = record.at("name"),
              .setup = read_transform(record),
              .length = number(record, "length", 0)};
    // Only earlier bones are searched, so a parent listed after its child is an unknown name. This
    // keeps the order that `place_bones` needs, and rules out cycles.
    if (record.contains("parent")) bone.parent = index_of(earlier, record.at("parent"));
    return bone;
}

void read_limb(const json& record, std::vector<Bone>& bones) {
    const std::size_t index = index_of(bones, record.at("upper"));
    const Limb limb{index_of(bones, record.at("lower")), index_of(bones, record.at("target"))};
    Bone& upper = bones[index];
    const Bone& lower = bones[limb.lower];
    require(lower.parent == index, "not the child of its upper bone", lower.name);
    // `place_bones` solves the limb when it reaches the upper bone, so the target must have been
    // placed by then. The lower bone cannot be the target either, since it comes after its parent.
    require(limb.target < index, "listed before its target", upper.name);
    // `joint` divides by the sum of both lengths when the target is out of reach.
    require(upper.length > 0 && lower.length > 0, "limb without length", upper.name);
    upper.limb = limb;
    // Curves add to this: with the default of 1, a key of -2 brings the bend to -1 and the joint
    // to the other side.
    upper.setup.bend = number(record, "bend", 1);
}

Skin read_skin(const json& record, const std::vector<Slot>& slots) {
    Skin skin;
    for (const auto& [slot, attachments] : record.items()) {
        for (const auto& [key, picture] : attachments.items()) {
            // Skins may name only slots that the file lists. A picture without a name of its own
            // takes that of its key.
            skin[{index_of(slots, slot), key}] = {
                .name = picture.value("name", key),
                .size = {number(picture.at("width")), number(picture.at("height"))},
                .place = read_transform(picture)};
        }
    }
    return skin;
}

Easing ease_named(const std::string& name) {
    if (name == "linear") return easing::linear;
    if (name == "in") return easing::in_sine;
    if (name == "out") return easing::out_sine;
    if (name == "back") return easing::out_back;
    require(name == "step", "unknown ease", name);
    // Progress stays below 1 until the key's time, so its floor is 0 and the value before holds
    // until then.
    return [](double t) { return std::floor(t); };
}

Channels channels_of(const std::string& property) {
    if (property == "position") return {&Transform::x, &Transform::y};
    if (property == "scale") return {&Transform::scale_x, &Transform::scale_y};
    if (property == "rotation") return {&Transform::rotation};
    require(property == "bend", "unknown property", property);
    return {&Transform::bend};
}

/// A key is its time, a value for each of the property's channels, and perhaps an ease.
void read_curves(std::size_t bone, const std::string& property, const json& keys,
                 std::vector<Curve>& curves) {
    const Channels channels = channels_of(property);
    // The ease follows the last value: a row of "position" is time, x, y, ease, so its ease is in
    // column 3, and that of "rotation" in column 2.
    const std::size_t ease_column = channels.size() + 1;
    // Each channel becomes a curve of its own, with times and eases from the same rows. A row too
    // short for its values throws.
    for (std::size_t column = 1; column < ease_column; ++column) {
        Curve curve{bone, channels[column - 1]};
        for (const json& row : keys) {
            Curve::Key key{Seconds{number(row.at(0))}, number(row.at(column))};
            if (row.size() > ease_column) key.ease = ease_named(row.at(ease_column));
            curve.keys.push_back(key);
        }
        // `value_at` reads a key without asking whether there is one, and searches by time, so
        // both checks are needed. Equal times pass, and make a jump.
        require(!curve.keys.empty(), "no keys", property);
        require(std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time), "keys out of order",
                property);
        curves.push_back(std::move(curve));
    }
}

Animation read_animation(const std::string& name, const json& record, const SkeletonData& data) {
    Animation animation{.duration = Seconds{number(record.at("duration"))}};
    require(animation.duration >= 1ms, "no duration", name);
    for (const auto& [bone, properties] : optional_part(record, "bones").items()) {
        for (const auto& [property, keys] : properties.items()) {
            read_curves(index_of(data.bones, bone), property, keys, animation.curves);
        }
    }
    for (const auto& [slot, keys] : optional_part(record, "slots").items()) {
        for (const json& row : keys) {
            animation.swaps.push_back({Seconds{number(row.at(0))}, index_of(data.slots, slot),
                                       row.at(1).is_null() ? "" : row.at(1).get<std::string>()});
        }
    }
    for (const json& event : optional_part(record, "events")) {
        const Seconds time{number(event.at("time"))};
        require(time >= 0s && time <= animation.duration, "event out of time", name);
        animation.events.push_back({time, event.at("name"),
                                    static_cast<int>(number(event, "value", 0)),
                                    event.value("text", "")});
    }
    // The file groups swaps by slot, while `sample` needs them by time. The stable sort lets the
    // later row win when two swaps of a slot share a time.
    std::ranges::stable_sort(animation.swaps, {}, &Swap::time);
    std::ranges::stable_sort(animation.events, {}, &Event::time);
    return animation;
}

}  // namespace

// Only "bones" is required. `scale` is stored rather than applied to the numbers: `place_bones`
// starts from it, and so it reaches every bone and picture.
SkeletonData parse_skeleton(std::string_view text, double scale) {
    const json file = json::parse(text);
    SkeletonData data{.scale = scale, .mix = Seconds{number(file, "mix", 0)}};
    for (const json& bone : file.at("bones")) data.bones.push_back(read_bone(bone, data.bones));
    // Limbs wait until all bones are read, since they name bones listed after the upper one.
    for (const json& limb : optional_part(file, "ik")) read_limb(limb, data.bones);
    for (const json& slot : optional_part(file, "slots")) {
        data.slots.push_back(
            {slot.at("name"), index_of(data.bones, slot.at("bone")), slot.value("attachment", "")});
    }
    for (const auto& [name, skin] : optional_part(file, "skins").items()) {
        data.skins[name] = read_skin(skin, data.slots);
    }
    for (const auto& [name, animation] : optional_part(file, "animations").items()) {
        data.animations[name] = read_animation(name, animation, data);
    }
    return data;
}

SkeletonData load_skeleton(Platform& platform, std::string_view path, double scale) {
    if (const auto text = platform.files.read(path, Directory::resources)) {
        try {
            // A failed parse logs its reason here, then goes on to the same report as an absent
            // file.
            return parse_skeleton(*text, scale);
        } catch (const std::exception& error) {
            platform.log.print(fmt::format("{}: {}", path, error.what()));
        }
    }
    platform.log.missing_asset(path);
    return {};
}

}  // namespace zarvelo
