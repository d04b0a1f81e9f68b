/*
 * Builds the strip and runs its life: it fades in, may count down, and fades out before it is
 * removed. The height follows from the number of lines and is fixed before the constructor's body
 * runs, because placing the strip, its button and its text all depend on it. Both the button and
 * the timer end in `close`.
 */
#include "promo/lib_gdpr_notice/notice_strip.hpp"

#include <fmt/core.h>

#include "core/core.hpp"
#include "core/utils/layout.hpp"
#include "platform/text/text.hpp"
#include "promo/privacy_policy.hpp"

namespace zarvelo {
namespace {

constexpr double font_size = 10;
constexpr double line_pitch = font_size + 3;
constexpr double padding = 10;
/// The side of the close button's corner.
constexpr double corner = 26;
constexpr Millis fade_time = 50ms;

}  // namespace

// Three lines make a strip 3 * 13 + 10 = 49 high.
NoticeStrip::NoticeStrip(Group& parent, Core& core, const Notice& notice, Callback on_shown)
    : Object(parent, core), size_{screen().width(), notice.lines.size() * line_pitch + padding} {
    name = "notice";
    place(notice.y_offset);
    add_background(notice.privacy_url);
    add_close_button();
    add_lines(notice.lines);
    // Repeated in each frame, so that whatever joins the stage later does not stay in front.
    listen<Frame>([this](const Frame&) { to_front(); });

    alpha = 0;
    transition =
        animate(*this).to({.alpha = 1}, fade_time, easing::in_sine).call(std::move(on_shown));
    if (notice.close_time) timer = after(*notice.close_time, [this] { close(); });
}

void NoticeStrip::close() {
    transition = animate(*this).to({.alpha = 0}, fade_time, easing::out_sine).remove();
}

// With a screen 480 high and a strip of 49, the drop is held between 0 and 431. The outer `max`
// wins if the strip is taller than the screen, which keeps its top in view. Half the height is
// added because the position is that of the centre.
void NoticeStrip::place(double y_offset) {
    const bool landscape = core.morvik_settings.orientation == "landscape";
    const double inset = landscape ? 0 : utils::get_safe_offset(core, Orientation::portrait);
    // Off the screen it could be neither read nor closed, and would still count as seen.
    const double drop = std::max(0.0, std::min(y_offset + inset, screen().height() - size_.height));
    set_position({Screen::centre.x, screen().top() + drop + size_.height / 2});
}

void NoticeStrip::add_background(const std::string& privacy_url) {
    Rect& bg = add_item("bg", add<Rect>(size_, Color{0, 0, 0, 0.6}));
    bg.on_touch = [this, privacy_url](const Touch& touch) {
        // The core asks, so that the gate stays open when the strip's time runs out.
        if (touch.phase == Touch::Phase::ended && !clicked_) {
            offer_privacy_policy(core, core, privacy_url);
        }
        return true;
    };
}

void NoticeStrip::add_close_button() {
    // Coordinates count from the strip's centre. At 320 by 49 without an inset, the button stands
    // at (147, -11.5), 13 from both the right and the top edge.
    Image& button = add_image("close_button", *this,
                              {.image = "images/gdpr_notice/cancel.png",
                               .width = 25,
                               .height = 25,
                               .x = (size_.width - corner) / 2 - utils::get_safe_offset(core),
                               .y = (corner - size_.height) / 2});
    button.on_touch = [this](const Touch& touch) {
        // The exchange lets the first press alone start the fade, and from then on a tap on the
        // background no longer offers the policy.
        if (touch.began() && !std::exchange(clicked_, true)) close();
        return true;
    };
}

void NoticeStrip::add_lines(const std::vector<std::string>& lines) {
    // A single line makes a strip of 23, which is 3 lower than the corner. The offset grows to 13
    // and the line lands at 0, level with the middle. With three lines the offset is 10 and the
    // first stands at -14.5.
    const double offset = padding + std::max(0.0, corner - size_.height);
    const double first_y = (offset - lines.size() * line_pitch) / 2;

    Group& block = add_group("lines");
    for (int index = 0; const std::string& line : lines) {
        auto& text = block.add<Text>(line, TextStyle{.font = system_font_bold, .size = font_size});
        text.y = first_y + index * line_pitch;
        // The increment comes after `index` has placed the line, so names start at `text_1` while
        // positions start at `first_y`.
        add_item(fmt::format("text_{}", ++index), text);
    }

    // In a strip of 320 the room is 290. Text 400 wide moves the block to 15 - 26 = -11 and is
    // scaled by 0.725, while text 200 wide stays at 0 in full size.
    const double widest = block.local_bounds().width(), room = size_.width - 30;
    // Long lines give way to the close button.
    block.x = std::min(0.0, (size_.width - std::min(widest, room)) / 2 - corner);
    if (widest <= room) return;
    // The widest line sets one scale for the whole block, so the lines keep equal letter sizes.
    for (const auto& text : block.children()) text->set_scale(room / widest);
}

}  // namespace zarvelo
