#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.hpp"

namespace zarvelo {

/// The device's own fonts. The game's go by their names, with or without ".ttf": "OpenSans-Bold",
/// "open_sans_regular_64", "FredokaOne-Regular" and "RifficFree-Bold".
inline constexpr const char* system_font = "system";
inline constexpr const char* system_font_bold = "system-bold";

enum class Align { left, centre, right };

/// How much of the spare width lies to the left of a line.
constexpr double fraction_left_of(Align align) {
    return align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
}

struct TextStyle {
    std::string font = system_font;
    /// In points.
    double size = 16;
    Color color = white;
    /// Wraps the lines at this width, which the text then has however short it is.
    std::optional<double> width;
    Align align = Align::left;
};

/// A font file, and how it is drawn.
struct Face {
    std::string_view file;
    /// How far every stroke is widened on each side, as a fraction of the font's size.
    double emboldening = 0;
};

/// A text broken into lines. It is in points, and so the same on every screen.
struct TextLayout {
    struct Line {
        std::string text;
        double left = 0;
        double width = 0;
    };

    std::string text;
    Face face;
    double font_size = 0;
    double line_height = 0;
    std::vector<Line> lines;
    Size size;
};

/// Breaks UTF-8 text at its line feeds and, to stay within `limit`, at blanks. A word that is too
/// long by itself is broken between two characters.
std::vector<std::string> break_lines(std::string_view text, std::optional<double> limit,
                                     const std::function<double(std::string_view)>& width_of);

}  // namespace zarvelo
