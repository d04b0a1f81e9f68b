/*
 * Turns text into placed lines in points, and those lines into coverage in pixels. lay_out() picks
 * a face, measures with its typeface and breaks the text; ink() later takes the face from the
 * layout and writes the lines on a page at the scale asked for. Both get their typefaces from one
 * cache, which opens a file at its first use and keeps it until the Fonts object goes.
 */
#include "platform/text/fonts.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL_ttf.h>

#include "platform/log.hpp"
#include "platform/sdl.hpp"
#include "platform/storage/files.hpp"
#include "platform/text/utf8.hpp"

namespace zarvelo {
namespace {

constexpr Face regular{"fonts/OpenSans-Regular.ttf"};
constexpr Face bold{"fonts/OpenSans-Bold.ttf"};
// At a size of 100 pixels, strokes grow by 2.2 pixels on each side.
constexpr Face rounded{"fonts/Quicksand-Bold.ttf", 0.022};

struct NamedFace {
    std::string_view name;
    Face face;
};

constexpr NamedFace named_faces[] = {
    {system_font, regular},  {"open_sans_regular_64", regular}, {system_font_bold, bold},
    {"OpenSans-Bold", bold}, {"FredokaOne-Regular", rounded},   {"RifficFree-Bold", rounded},
};

}  // namespace

/// One font file. Measures are fractions of the font's size. A missing file inks nothing.
class Fonts::Typeface {
public:
    // The file is opened twice: the ruler keeps one large size and no hinting, so that measures
    // scale evenly, while the pen changes size with what it writes.
    explicit Typeface(const std::string& path)
        : ruler_(TTF_OpenFont(path.c_str(), ruler_size)),
          pen_(TTF_OpenFont(path.c_str(), ruler_size)) {
        if (!usable()) return;
        TTF_SetFontHinting(ruler_.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(pen_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }

    bool usable() const { return ruler_ && pen_; }
    // Without a font, a line is still as high as its size, so a layout keeps its shape.
    double height() const { return usable() ? TTF_FontHeight(ruler_.get()) / em : 1; }
    double ascent() const { return usable() ? TTF_FontAscent(ruler_.get()) / em : 1; }

    double width(std::string_view line) const {
        int pixels = 0;
        // SDL_ttf needs a terminated string, which a view need not be.
        if (usable()) TTF_SizeUTF8(ruler_.get(), std::string(line).c_str(), &pixels, nullptr);
        return pixels / em;
    }

    bool can_write(std::string_view text) const {
        // An unusable font claims to write everything, so a missing file does not lead to another
        // face here. Characters up to '~' are taken as present without a look.
        for (std::size_t i = 0; usable() && i < text.size(); i = utf8::next(text, i)) {
            const char32_t character = utf8::at(text, i);
            if (character > '~' && !TTF_GlyphIsProvided32(ruler_.get(), character)) return false;
        }
        return true;
    }

    /// Writes `line` at `size` pixels, with the middle of its baseline at `place`.
    void write(Coverage& page, const std::string& line, double size, Point place) {
        if (!usable()) return;
        // Sizes are whole points, so a low resolution is the way to ask for a fraction of a pixel.
        constexpr int dpi = 9;
        // At 9 dots per inch a pixel is 8 points, so sizes go in eighths of a pixel: 20.5 pixels
        // are 164 points.
        const int points = static_cast<int>(std::lround(std::max(size, 1.0) * 72 / dpi));
        if (std::exchange(pen_points_, points) != points) {
            TTF_SetFontSizeDPI(pen_.get(), points, dpi, dpi);
        }
        // The palette runs from the background to the foreground, so an index is a coverage.
        const sdl::Surface surface{
            TTF_RenderUTF8_Shaded(pen_.get(), line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255})};
        // A line without width, such as an empty one, gives no surface and needs no ink.
        if (!surface) return;

        Coverage strip(surface->w, surface->h);
        // Copied row by row, because the surface's pitch may be more than its width.
        for (std::ptrdiff_t row = 0; row < strip.height; ++row) {
            std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch,
                        strip.width, strip.values.begin() + row * strip.width);
        }
        // Whole pixels, so that stamp() does not smear the hinted glyphs over their neighbours.
        page.stamp(strip, std::round(place.x - strip.width / 2.0),
                   std::round(place.y - TTF_FontAscent(pen_.get())));
    }

private:
    /// So large that rounding to pixels does not show in a measure.
    static constexpr int ruler_size = 512;
    static constexpr double em = ruler_size;

    sdl::Owned<TTF_Font, TTF_CloseFont> ruler_, pen_;
    int pen_points_ = 0;
};

Fonts::Fonts(const Files& files, Log& log) : files_(files), log_(log) {
    TTF_Init();
}

Fonts::~Fonts() {
    // The fonts must be closed before TTF_Quit(), but members are destroyed only after this body.
    typefaces_.clear();
    TTF_Quit();
}

std::shared_ptr<const TextLayout> Fonts::lay_out(std::string text, const TextStyle& style) {
    const Face face = choose_face(style.font, text);
    const Typeface& type = typeface(face);
    const auto width_of = [&](std::string_view line) { return type.width(line) * style.size; };

    // `text` is moved away here, so the face had to be chosen before. From now on the lines are
    // read from layout.text.
    TextLayout layout{std::move(text), face, style.size, type.height() * style.size};
    double widest = 0;
    for (std::string& line : break_lines(layout.text, style.width, width_of)) {
        const double width = width_of(line);
        widest = std::max(widest, width);
        layout.lines.push_back({.text = std::move(line), .width = width});
    }
    layout.size = {style.width.value_or(widest),
                   layout.line_height * static_cast<double>(layout.lines.size())};
    // A second pass, because the spare width is known only after the widest line. Centred in 100
    // points, a line of 60 starts at 20.
    for (TextLayout::Line& line : layout.lines) {
        line.left = (layout.size.width - line.width) * fraction_left_of(style.align);
    }
    return std::make_shared<TextLayout>(std::move(layout));
}

Coverage Fonts::ink(const TextLayout& layout, double scale, int margin) {
    const auto pixels = [&](double points) {
        // For 10.2 points at scale 2 with a margin of 3, 20.4 rounds up to 21, and both margins
        // make it 27.
        return static_cast<int>(std::ceil(points * scale)) + 2 * margin;
    };
    Coverage page(pixels(layout.size.width), pixels(layout.size.height));
    Typeface& type = typeface(layout.face);
    const double size = layout.font_size * scale;

    double baseline = margin + type.ascent() * size;
    for (const TextLayout::Line& line : layout.lines) {
        // write() wants the middle of the line, hence half its width on top of its left edge.
        type.write(page, line.text, size,
                   {margin + (line.left + line.width / 2) * scale, baseline});
        baseline += layout.line_height * scale;
    }
    // Widening comes last, over the whole page. It cannot grow the page, so the margin has to hold
    // the extra width.
    return layout.face.emboldening > 0 ? page.emboldened(layout.face.emboldening * size) : page;
}

Face Fonts::choose_face(std::string_view font, std::string_view text) {
    if (font.ends_with(".ttf")) font.remove_suffix(4);
    const auto named = std::ranges::find(named_faces, font, &NamedFace::name);
    if (named == std::end(named_faces)) {
        log_.missing_asset(font);
        return regular;
    }
    // The rounded font has Latin letters only.
    const bool lacks_letters =
        named->face.file == rounded.file && !typeface(rounded).can_write(text);
    // The bold face stands in, widened by half as much: 0.011 of the size.
    return lacks_letters ? Face{bold.file, rounded.emboldening / 2} : named->face;
}

Fonts::Typeface& Fonts::typeface(Face face) {
    // The key is a view, which stays valid because the faces name constant strings. Emboldening is
    // no part of it: faces that differ only in that share a typeface.
    std::unique_ptr<Typeface>& type = typefaces_[face.file];
    if (!type) {
        type =
            std::make_unique<Typeface>(files_.path(face.file, Directory::resources).value_or(""));
        // A typeface that failed to open stays in the map too, so its file is tried and logged
        // once.
        if (!type->usable()) log_.missing_asset(face.file);
    }
    return *type;
}

}  // namespace zarvelo
