/*
 * Builds one alert as a veil and a card, and passes the answer to the listener it was given. Texts
 * and buttons are stacked first, since their total height decides the size of the paper behind
 * them; then the card is scaled in. A button answers with its number, the back key with none.
 */
#include "platform/widgets/alert_view.hpp"

#include "platform/platform.hpp"
#include "platform/text/text.hpp"
#include "platform/widgets/push_button.hpp"

namespace zarvelo {
namespace {

constexpr double card_width = 276;
constexpr double card_radius = 24;
constexpr double padding = 20;
constexpr double inner_width = card_width - 2 * padding;
constexpr double gap = 10;
constexpr double button_height = 44;
constexpr double button_font_size = 17;
constexpr const char* rounded_font = "FredokaOne-Regular";

constexpr Color veil_color{0, 0.2, 0.4, 0.55};
constexpr Color deep_blue = Color::from_bytes(27, 111, 176);
constexpr Color ink = Color::from_bytes(52, 78, 104);

/// The card's shadow, outline, rim and paper, back to front.
struct Sheet {
    Color color;
    double margin = 0;
    double drop = 0;
};
// Later sheets cover earlier ones, so a larger margin shows as a border: 7 against 5 leaves 2
// points of deep blue.
constexpr Sheet sheets[] = {
    {.color = {0, 0.1, 0.25, 0.25}, .margin = 7, .drop = 5},
    {.color = deep_blue, .margin = 7},
    {.color = Color::from_bytes(143, 220, 255), .margin = 5},
    {.color = white},
};

void add_paper(Group& card, double height) {
    for (const auto& [color, margin, drop] : sheets) {
        Rect& sheet = card.add<Rect>(Size{card_width + 2 * margin, height + 2 * margin}, color);
        // The radius grows with the margin, which keeps the borders equally wide around the
        // corners.
        sheet.corner_radius = card_radius + margin;
        sheet.y = drop;
    }
}

// Measures with the font and size that the buttons use, and wants a gap free on both sides of a
// label.
bool fit_in_a_row(Platform& platform, const std::vector<std::string>& labels, double width) {
    return std::ranges::all_of(labels, [&](const std::string& label) {
        const TextStyle style{.font = rounded_font, .size = button_font_size};
        return platform.fonts.lay_out(label, style)->size.width + 2 * gap <= width;
    });
}

}  // namespace

AlertView::AlertView(Group& parent, const Alert& alert, Alerts::Listener answer)
    : Group(parent), answer_(std::move(answer)) {
    set_position(Screen::centre);
    swallow_touches();
    platform().input.capture_keys(*this, [this](const Key& event) { key(event); });

    Rect& veil = placed(add<Rect>(platform().screen.actual().size(), veil_color), {.alpha = 0});
    veil.hit_testable = true;
    animate(veil).to({.alpha = 1}, 150ms);

    auto& card = add<Group>();
    // The paper's group is added before the contents to lie behind them, though it is filled last.
    auto& paper = card.add<Group>();
    auto& contents = card.add<Group>();
    const double texts_end = add_texts(contents, alert, padding);
    // add_buttons() ends one gap below the last button, which the padding replaces.
    const double height = add_buttons(contents, alert.buttons, texts_end + gap) - gap + padding;
    // The contents were stacked down from 0. Moving them up by half their height centres them on
    // the card.
    contents.y = -height / 2;
    add_paper(paper, height);

    // However long the message, the buttons stay on the screen.
    const double fit = std::min(1.0, (Screen::content.height - 2 * padding) / height);
    // The card starts at 0.8 of its final scale, overshoots to 1.04 and settles.
    card.set_scale(0.8 * fit);
    animate(card)
        .to({.scale = 1.04 * fit}, 120ms, easing::out_sine)
        .to({.scale = fit}, 80ms, easing::in_out_sine);
}

double AlertView::add_texts(Group& card, const Alert& alert, double top) {
    const auto paragraph = [&](const std::string& words, TextStyle style) {
        // An empty title or message takes no room, not even its gap.
        if (words.empty()) return;
        style.width = inner_width;
        style.align = Align::centre;
        top += placed(card.add<Text>(words, style), {.y = top, .anchor_y = 0}).height + gap;
    };
    paragraph(alert.title, {.font = rounded_font, .size = 23, .color = deep_blue});
    paragraph(alert.message, {.size = 15, .color = ink});
    return top;
}

double AlertView::add_buttons(Group& card, const std::vector<std::string>& labels, double top) {
    const int count = static_cast<int>(labels.size());
    // An alert without buttons still gets one, and clicking it answers 1.
    if (count == 0) return add_buttons(card, {"OK"}, top);

    // Adding a gap before dividing makes up for the last button, which has none after it. Two
    // buttons get (236 + 10) / 2 - 10 = 113 points each.
    const double share = (inner_width + gap) / count - gap;
    // If one label is too wide for its share, all buttons go in a column at full width.
    const int columns = fit_in_a_row(platform(), labels, share) ? count : 1;
    const Size size{(inner_width + gap) / columns - gap, button_height};
    // The centre of the first button. With two in a row it is at -61.5, and the second, 123
    // further, at 61.5.
    const Point first{(size.width - inner_width) / 2, top + size.height / 2};
    for (int i = 0; i < count; ++i) {
        const ButtonLabel look{.label = labels[i],
                               .size = size,
                               .font_size = button_font_size,
                               .font = rounded_font,
                               .corner_radius = 18};
        const int row = i / columns;
        const Point offset{i % columns * (size.width + gap), row * (size.height + gap)};
        card.add<PushButton>(look, [this, i] { answer_({i + 1}); }).set_position(first + offset);
    }
    // This divides evenly, as `columns` is either 1 or `count`.
    const int rows = count / columns;
    return top + rows * (size.height + gap);
}

// It takes a whole press, so that neither half of one both opens and closes an alert.
void AlertView::key(const Key& key) {
    if (key.name != "back") return;
    if (key.phase == Key::Phase::down) {
        back_down_ = true;
    } else if (back_down_) {
        answer_({});
    }
}

}  // namespace zarvelo
