/*
 * Asks for a sum, takes the answer from its own keypad and reports through one of two callbacks.
 * Keys pass through `enter` into the input text, which is the only store of the answer, and the
 * continue button has `judge` compare it with the sum. A right answer closes the gate after a
 * second; a wrong one shakes it and starts another round. Giving up reports failure, while the
 * loss of the asker closes the gate without a report.
 */
#include "core/parental_gate_dialog.hpp"

#include "core/core.hpp"

namespace zarvelo {
namespace {

constexpr Color question_grey = Color::from_bytes(59, 59, 59);
constexpr Color input_grey = Color::from_bytes(161, 161, 161);
constexpr Color right_green = Color::from_bytes(150, 216, 126);
constexpr Color wrong_red{1, 0, 0};

constexpr Size key_size{58, 30};
constexpr const char* keypad[4][3] = {
    {"1", "2", "3"},
    {"4", "5", "6"},
    {"7", "8", "9"},
    {nullptr, "0", "back"},
};

// The positions are absolute, so the last step must return to the centre, or the dialog would stay
// off it. The whole shake takes 380 ms.
constexpr Step head_shake[] = {
    {.to = {.x = Screen::centre.x - 5}, .time = 40ms},
    {.to = {.x = Screen::centre.x + 5}, .time = 80ms},
    {.to = {.x = Screen::centre.x - 5}, .time = 80ms},
    {.to = {.x = Screen::centre.x + 3}, .time = 70ms},
    {.to = {.x = Screen::centre.x - 3}, .time = 70ms},
    {.to = {.x = Screen::centre.x}, .time = 40ms},
};

std::string picture(std::string_view name) {
    return fmt::format("images/parental_gate/{}.png", name);
}

SpriteSheet age_gate_sheet() {
    constexpr Size frame{45, 45};
    constexpr Point pitch{49, 49};
    // The 80 frames fill 16 rows of five, so the next row starts at 2 + 16 * 49 = 786. The last
    // five do not run on across the sheet, so they are listed by hand and complete the 85 of the
    // sequence.
    auto frames = SpriteSheet::grid(Bounds::from_corner({2, 2}, frame), pitch, 5, 80);
    for (const Point corner : {Point{2, 786}, {2, 835}, {2, 884}, {2, 933}, {51, 786}}) {
        frames.push_back(Bounds::from_corner(corner, frame));
    }
    return {.size = {243, 978},
            .frames = std::move(frames),
            .sequences = {{.name = "age_gate", .count = 85, .time = 3119.997803ms}}};
}

}  // namespace

GateQuestion draw_gate_question(Random& random) {
    // Zero forces a first draw. Sums that end in 0 or 1 are drawn again, because both numbers need
    // at least 1 in their units.
    int sum = 0;
    while (sum % 10 < 2) sum = random.between(15, 99);
    // For a sum of 47, `tens` is from 1 to 4 and the units of `a` from 1 to 6, so 23 leaves 24 for
    // `b`. As the units of `a` stay below those of the sum, there is no carry.
    const int tens = random.between(1, sum / 10);
    const int a = 10 * tens + random.between(1, sum % 10 - 1);
    return {a, sum - a};
}

// The question, the layers and the two texts exist before the body runs. Their declaration order
// matters: `text_` reads `question` and is added to `front_`.
ParentalGateDialog::ParentalGateDialog(Group& parent, Core& core, const Owner& asker,
                                       GateCallbacks callbacks)
    : Object(parent, core), asker_(asker), callbacks_(std::move(callbacks)) {
    name = "parental_gate";
    set_position(Screen::centre);
    print_("{} + {} = {}", question.a, question.b, question.sum());

    // Wider than the screen, because it shakes with the dialog.
    const Size fog{screen().actual().width() + 20, screen().actual().height()};
    add_item("fog", back_.add<Rect>(fog, Color{0, 0, 0, 0.35})).swallow_touches();
    add_image("bg", back_, {picture("bg"), 183, 265});
    add_heading();
    text_.set({.x = -text_.width / 2 - 17, .y = -50, .anchor_x = 0});
    // The answer starts where the question ends and is anchored at its left, so it grows to the
    // right as digits come in.
    input_text_.set({.x = text_.x + text_.width, .y = -50, .anchor_x = 0});
    add_keypad();
    add_button("cancel", {picture("cancel"), 85, 30, -42.5, 110}, [this] { give_up(); });
    add_button("continue", {picture("continue"), 85, 30, 42.5, 110}, [this] { judge(); });
    add_button("close", {picture("cancel_big"), 41, 41, 83, -115}, [this] { give_up(); });
    ask_again();

    core.KEY_EVENT_BLOCKED.hold(*this);
    listen<Key>([this](const Key& key) { return on_key(key); });
    // The asker is held weakly, so its end is noticed by a look on each frame.
    listen<Frame>([this](const Frame&) {
        if (!asker_) destroy();
    });
}

Text& ParentalGateDialog::add_text(const std::string& key, std::string text, double size) {
    const TextStyle style{.font = "OpenSans-Bold.ttf", .size = size};
    return add_item(key, front_.add<Text>(std::move(text), style));
}

void ParentalGateDialog::add_heading() {
    add_image("parents_animation", front_,
              {.image = picture("age_gate"), .x = -44, .y = -97, .sprite_data = age_gate_sheet()});
    const std::string heading = "FOR\nPARENTS";
    placed(add_text("parents_only_shadow", heading, 13), {.x = 32, .y = -94.5}).color = black;
    placed(add_text("parents_only", heading, 13), {.x = 32, .y = -95.5});
}

void ParentalGateDialog::add_keypad() {
    for (int row = 0; row < std::ssize(keypad); ++row) {
        for (int column = 0; column < std::ssize(keypad[row]); ++column) {
            // The middle column is centred and the second row lies at 16: "1" goes to (-58, -14)
            // and "back" to (58, 76). The null entry leaves a gap.
            const Point place{(column - 1) * key_size.width, (row - 1) * key_size.height + 16};
            if (const char* key = keypad[row][column]) add_key(key, place);
        }
    }
}

void ParentalGateDialog::add_key(const std::string& key, Point place) {
    Group& button = add_group("button_" + key, middle_);
    button.set_position(place);
    auto& inactive =
        button.add<Image>(picture(key == "back" ? "button_back" : "button_inactive"), key_size);
    auto& active = button.add<Image>(picture("button_active"), key_size);
    active.visible = false;
    button.add<Image>(picture(key), key_size);

    // A key counts when the finger lifts, and only if the touch began on it. A finger that slides
    // off loses the focus for good, so coming back does not press the key.
    button.on_touch = [this, key, &button, &inactive, &active](const Touch& touch) {
        if (enabled_ && touch.began()) button.take_focus();
        // Must come before the focus is released below, or `has_focus` would be false by now.
        if (touch.lifted() && button.has_focus()) enter(key);
        if (touch.lifted() || !button.content_bounds().contains(touch.position)) {
            button.release_focus();
        }
        active.visible = button.has_focus();
        inactive.visible = !active.visible;
        return true;
    };
}

void ParentalGateDialog::add_button(const std::string& key, const ImageDefinition& image,
                                    Callback action) {
    Image& button = add_image(key, front_, image);
    button.on_touch = [this, &button, action = std::move(action)](const Touch& touch) {
        if (enabled_ && touch.began()) button.take_focus();
        if (touch.lifted() && button.has_focus() &&
            button.content_bounds().contains(touch.position)) {
            // Keeps new presses off the keys and buttons while the answer is judged or the gate
            // closes; `ask_again` lifts this after a wrong answer.
            enabled_ = false;
            action();
        }
        return true;
    };
}

// A third digit is ignored, since no sum has more than two, and "back" does nothing on an empty
// input.
void ParentalGateDialog::enter(const std::string& key) {
    std::string digits = input();
    if (key == "back") {
        if (!digits.empty()) digits.pop_back();
    } else if (digits.size() < 2) {
        digits += key;
    }
    input_text_.set_text(std::move(digits));
}

void ParentalGateDialog::judge() {
    // Compared as text, so an empty input is just a wrong answer and needs no case of its own.
    if (input() == std::to_string(question.sum())) {
        print_("SUCCESS");
        text_.color = input_text_.color = right_green;
        timer = after(1000ms, [this] { close(callbacks_.success_callback); });
    } else {
        print_("WRONG");
        text_.color = input_text_.color = wrong_red;
        transition = animate(*this).steps(head_shake).call([this] { ask_again(); });
    }
}

// Begins each round, the first one from the constructor. The question stays the same after a wrong
// answer.
void ParentalGateDialog::ask_again() {
    enabled_ = true;
    text_.color = question_grey;
    input_text_.color = input_grey;
    input_text_.set_text("");
}

void ParentalGateDialog::give_up() {
    print_("FAILED");
    close(callbacks_.fail_callback);
}

// The gate goes first, so that the callback may open another.
void ParentalGateDialog::close(const Callback& callback) {
    destroy();
    // If the asker has gone, the gate still closes, but nothing is called.
    if (asker_ && callback) callback();
}

bool ParentalGateDialog::on_key(const Key& key) {
    print_("key pressed - phase: {}, keyName: {}", name_of(key.phase), key.name);
    return answer_back_key(platform().device, key, [this] { destroy(); });
}

}  // namespace zarvelo
