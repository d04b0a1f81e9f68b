/*
 * Checks how text is broken into lines, measured, aligned and given a font. Line breaking is
 * tested alone with a measure of one unit per byte, which makes widths easy to count; the other
 * tests lay out real fonts on a test device.
 */
#include "platform/text/text.hpp"

#include "support/device.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;

TEST(Text, LinesBreakAtLineFeedsBlanksAndInsideLongWords) {
    const auto bytes = [](std::string_view line) { return static_cast<double>(line.size()); };
    EXPECT_THAT(break_lines("a b\n\nc ", std::nullopt, bytes), ElementsAre("a b", "", "c "));
    EXPECT_THAT(break_lines("one two   three", 7, bytes), ElementsAre("one two", "three"));
    // Each é takes two bytes, so the word needs 6 of the 5 allowed. It is split after 4, between
    // letters and not inside one.
    EXPECT_THAT(break_lines("a ééé", 5, bytes), ElementsAre("a", "éé", "é"));
    // Even with no room, each line takes one letter, so the breaking comes to an end.
    EXPECT_THAT(break_lines("ab", 0, bytes), ElementsAre("a", "b"));
    EXPECT_THAT(break_lines("", 5, bytes), ElementsAre(""));
}

TEST(Text, MeasuresTheSameOnEveryScreenAndGrowsFromItsAnchor) {
    TestDevice phone;
    TestDevice tablet({.panel = {1536, 2048}});
    const TextStyle style{.font = "OpenSans-Bold.ttf", .size = 25};
    Text& text = placed(phone.content().add<Text>("1 + 2", style), {.x = 10, .anchor_x = 0});
    EXPECT_EQ(text.size(), tablet.content().add<Text>("1 + 2", style).size());
    EXPECT_NEAR(text.width, 56, 1);

    text.set_text("1 + 2 = ");
    EXPECT_GT(text.width, 80);
    // With its anchor at 0 the text keeps its left edge at x = 10 and grows to the right.
    EXPECT_DOUBLE_EQ(text.content_bounds().left, 10);
}

TEST(Text, WrapsAndAlignsWithinItsWidth) {
    TestDevice device;
    const Text& text = device.content().add<Text>(
        "brush your teeth", TextStyle{.size = 20, .width = 120, .align = Align::right});
    ASSERT_EQ(text.layout().lines.size(), 2u);
    EXPECT_EQ(text.size(), (Size{120, 2 * text.layout().line_height}));
    for (const auto& line : text.layout().lines) EXPECT_DOUBLE_EQ(line.left + line.width, 120);
}

TEST(Text, AnotherFontStandsInForAnUnknownOneAndForMissingLetters) {
    TestDevice device;
    device.expects_missing_assets = true;
    const auto file = [&](const char* text, const char* font) {
        return device.platform.fonts.lay_out(text, {.font = font})->face.file;
    };
    EXPECT_EQ(file("Très bien", "RifficFree-Bold"), "fonts/Quicksand-Bold.ttf");
    EXPECT_EQ(file("Счёт", "RifficFree-Bold"), "fonts/OpenSans-Bold.ttf");
    EXPECT_EQ(file("\xff\x80 broken", "Nonesuch"), "fonts/OpenSans-Regular.ttf");
    // Only the unknown font is reported; a known font that lacks some letters is replaced without
    // a log entry.
    EXPECT_THAT(device.platform.log.missing_assets(), ElementsAre("Nonesuch"));
}

}  // namespace
}  // namespace zarvelo
