#pragma once

#include <map>
#include <memory>

#include "platform/text/coverage.hpp"
#include "platform/text/text_layout.hpp"

namespace zarvelo {

class Files;
class Log;

/// Measures and inks text. A font is opened when it is first used.
class Fonts {
public:
    Fonts(const Files& files, Log& log);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// An unknown font is logged once, and the system's stands in for it.
    std::shared_ptr<const TextLayout> lay_out(std::string text, const TextStyle& style);

    /// The text at `scale` pixels to a point, inside `margin` pixels for what overhangs its box.
    Coverage ink(const TextLayout& layout, double scale, int margin);

private:
    class Typeface;

    Face choose_face(std::string_view font, std::string_view text);
    Typeface& typeface(Face face);

    const Files& files_;
    Log& log_;
    std::map<std::string_view, std::unique_ptr<Typeface>> typefaces_;
};

}  // namespace zarvelo
