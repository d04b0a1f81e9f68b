/*
 * Lays out an X-ray of this patient's own teeth, straight or crooked, over the face. It is built
 * once from the patient's record and starts at alpha 0, until the machine has arrived and shows
 * it. After that only the mask changes, as the machine calls show_through.
 */
#include "scenes/orthodontist_1/xray_picture.hpp"

namespace zarvelo {
namespace {

/// Of the first and the second crooked pose, by shape. A straight tooth is as large as the real
/// one.
constexpr Numbered<Numbered<Size, 2>, 8> crooked_sizes{{{
    {{{{20, 20}, {25, 20}}}},
    {{{{21, 29}, {23, 25}}}},
    {{{{21, 24}, {23, 26}}}},
    {{{{26, 26}, {27, 28}}}},
    {{{{24, 26}, {24, 25}}}},
    {{{{22, 26}, {26, 26}}}},
    {{{{21, 27}, {23, 25}}}},
    {{{{17, 19}, {24, 20}}}},
}}};

}  // namespace

XrayPicture::XrayPicture(Group& parent, const Character& patient) : Object(parent, patient.core) {
    set({.x = patient.home_position.x, .y = patient.home_position.y - 25, .alpha = 0});
    set_mask("images/orthodontist/xray_mask.png");
    add_image("xray_image", *this, {"images/orthodontist/xray_image.png", 271, 280});
    Group& top = placed(add_group("top_tooth"), {.y = 29});
    Group& bottom = placed(add_group("bottom_tooth"), {.y = 89});
    for (const Slot slot : all_slots) {
        add_tooth(slot, patient.record.tooth[slot], jaw_of_slot(slot) == Jaw::top ? top : bottom);
    }
}

void XrayPicture::add_tooth(Slot slot, const Tooth& tooth, Group& row) {
    const ToothData& shape = tooth_slots[slot];
    std::string file = fmt::format("tooth_xray{}", shape.id);
    Size size{shape.width, shape.height};
    if (tooth.is_crooked()) {
        // A crooked tooth without the first angle's layer is taken to be in the second pose. The
        // number picks both the image file and the size, so the two must agree.
        const int pose = tooth.has(ToothLayer::tooth_angle1) ? 1 : 2;
        file = fmt::format("tooth_xray_angle{}_{}", shape.id, pose);
        size = crooked_sizes[shape.id][pose];
    }
    add_image(fmt::format("tooth_{}", slot), row,
              {.image = fmt::format("images/orthodontist/xray/{}.png", file),
               .width = size.width,
               .height = size.height,
               .x = shape.x,
               .y = shape.y + angled_teeth[shape.id].shift_y,
               .scale_x = shape.flip ? -1 : 1});
}

void XrayPicture::show_through(const Node& machine) {
    // Both nodes have the same parent, so taking away the picture's own y gives a place within the
    // picture: a machine 20 above its middle puts the mask at -25. No x is needed, as the machine
    // slides only up and down.
    mask->y = machine.y - y - 5;
    mask->scale_x = machine.scale_x;
    mask->scale_y = machine.scale_y;
}

}  // namespace zarvelo
