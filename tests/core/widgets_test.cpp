/*
 * Sends simulated touches to toggles, buttons and labels and checks their state, their pictures
 * and the callbacks they make. The fixture builds buttons at one fixed point and counts their
 * releases, so a test tells a click from a mere touch by that count. Touches are given as separate
 * phases where the moment of the reaction matters, and as whole taps elsewhere.
 */
#include "core/toggle.hpp"
#include "core/ui.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;

constexpr const char* picture = "images/parental_gate/button_inactive.png";
constexpr const char* other_picture = "images/parental_gate/button_active.png";
// The second point is 100 away from the first, more than the button's full width of 60, so it
// misses the button.
constexpr Point on_button{100, 100}, beside_button{200, 100};

struct Widgets : testing::Test, TestDevice {
    ui::Button& add_button(ui::ButtonParams params) {
        // These three fields are overwritten, so a test cannot pass its own values for them.
        params.defaultSrc = picture;
        params.defaultSize = {60, 30};
        // Counts the release and answers true, since the count is at least 1 after the increment.
        params.onRelease = [this](const Touch&) { return ++releases > 0; };
        return placed(content().add<ui::Button>(params), {.x = on_button.x, .y = on_button.y});
    }

    int releases = 0;
};

TEST_F(Widgets, AToggleFlipsWhenTheFingerComesDown) {
    std::vector<bool> heard;
    auto& toggle = content().add<Toggle>(ToggleParams{
        .on = {picture, Size{40, 40}}, .off = {other_picture}, .callback = [&](Toggle& self) {
            heard.push_back(self.state());
        }});
    down({20, 20});
    // The toggle starts switched on, and the finger is still down: the flip has not waited for the
    // release.
    EXPECT_THAT(heard, ElementsAre(false));
    move({21, 20});
    up({21, 20});
    tap({20, 20});
    toggle.setState(false);
    EXPECT_FALSE(toggle.state());
    toggle.setState(true, true);
    // The silent `setState(false)` left no entry; the one with a second argument of true did.
    EXPECT_THAT(heard, ElementsAre(false, true, true));
}

TEST_F(Widgets, ATextToggleTakesTouchesAroundItsLetters) {
    auto& toggle = content().add<Toggle>(
        ToggleParams{.state = false, .on = {.text = "Music on"}, .off = {.text = "Off"}});
    const Bounds text = toggle.children().front()->content_bounds();
    // This tap lands inside the text's bounds and leaves the toggle off, while the next, past
    // their right edge, switches it on. The area that takes touches is therefore not the text's
    // own.
    tap(text.at(0.2, 0.9));
    EXPECT_FALSE(toggle.state());
    tap(text.at(1.2, 0.5));
    EXPECT_TRUE(toggle.state());
    EXPECT_THROW(content().add<Toggle>(ToggleParams{}), std::invalid_argument);
}

TEST_F(Widgets, AButtonClicksOnlyForATouchThatBeginsAndEndsOnIt) {
    const auto& button = add_button({.overSrc = other_picture, .multiClick = true});
    // The second child is the picture shown while the button is pressed.
    const Node& pressed = *button.children()[1];
    down(on_button);
    EXPECT_TRUE(pressed.visible);
    move(beside_button);
    EXPECT_FALSE(pressed.visible);
    up(beside_button);
    // This touch ends on the button but began beside it, so it must not count.
    drag(beside_button, on_button);
    down(on_button);
    touch(Touch::Phase::cancelled, on_button);
    EXPECT_FALSE(pressed.visible);
    EXPECT_EQ(releases, 0);

    tap(on_button);
    tap(on_button);
    EXPECT_EQ(releases, 2);
}

TEST_F(Widgets, AButtonClicksOnceUnlessItReportsEvents) {
    add_button({});
    tap(on_button);
    tap(on_button);
    EXPECT_EQ(releases, 1);

    using enum ui::ButtonEvent::Phase;
    std::vector<ui::ButtonEvent::Phase> phases;
    const auto note = [&](const ui::ButtonEvent& event) {
        phases.push_back(event.phase);
        return true;
    };
    add_button({.onEvent = note});
    tap(on_button);
    tap(on_button);
    EXPECT_THAT(phases, ElementsAre(press, release, press, release));
    // The second button lies over the first at the same point. The count stays at 1, so
    // `onRelease` is not called where `onEvent` is given.
    EXPECT_EQ(releases, 1);
}

TEST_F(Widgets, ANewTextReplacesTheOldAndStaysAligned) {
    auto& button = add_button({.text = "Go"});
    const auto parts = button.descendants();
    button.setText("Stop");
    // The same number of nodes shows that the new text took the old one's place.
    EXPECT_EQ(button.descendants(), parts);

    auto& label = content().add<ui::Label>(ui::LabelParams{
        .bounds = Bounds::from_corner({10, 20}, {100, 30}), .text = "1", .align = Align::right});
    label.setText("1000");
    // The right edge is 10 + 100 however long the text grows.
    EXPECT_DOUBLE_EQ(label.content_bounds().right, 110);
    EXPECT_DOUBLE_EQ(label.content_bounds().top, 20);
}

}  // namespace
}  // namespace zarvelo
