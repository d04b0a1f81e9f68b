/*
 * Turns draw commands into quads of four vertices and hands them to the batches. Each leaf is
 * first placed on the output, then painted by the kind of its shape, and ends up as plain,
 * textured, warped or rounded quads. Masks keep a stack of clips: beginning one pushes a narrower
 * clip, ending it pops back, and the batches are told each time. What is too faint or outside the
 * current clip is dropped early, and opaque quads skip blending where they can.
 */
#include "platform/render/painter.hpp"

#include <numbers>

#include "platform/display/images.hpp"
#include "platform/render/renderer.hpp"
#include "platform/text/text_layout.hpp"

namespace zarvelo {
namespace {

/// The alpha of things that are there to be touched, not seen.
constexpr double unseen = 0.01;
/// From this many of a picture's pixels to one of the output's, plain filtering starts to sparkle.
constexpr double much_reduced = 1.6;
/// A picture with moved corners is bent over this many quads each way.
constexpr int warp_steps = 6;
// For the longer side of a text's texture, before its margin is rounded up.
constexpr double max_text_pixels = 2000;

// Clockwise from the top left. Every quad lists its vertices in this order.
constexpr Point corner_fractions[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

/// How many pixels one unit along each of its axes is.
Point stretch(const Matrix& m) {
    // These are lengths, so turning and mirroring do not change them.
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

// Mirrored counts as upright, a quarter turn does not.
bool upright(const Matrix& m) {
    return std::abs(m.b) + std::abs(m.c) < 1e-6;
}

/// `m` leads from a picture's pixels to the output's.
Filter filter_for(const Matrix& m) {
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    const Point size = stretch(m);
    // Unscaled and moved by whole pixels, each of the picture's pixels falls on just one of the
    // output's.
    if (upright(m) && near(size.x, 1) && near(size.y, 1) && near(m.x, std::round(m.x)) &&
        near(m.y, std::round(m.y))) {
        return Filter::exact;
    }
    // The larger axis decides. At half size, 0.5 * 1.6 is 0.8, hence reduced. At 0.7 it is 1.12,
    // hence smooth. A picture squeezed along one axis only stays smooth.
    return std::max(size.x, size.y) * much_reduced < 1 ? Filter::reduced : Filter::smooth;
}

Color tint_of(const draw::Leaf& leaf) {
    const auto unit = [](double value) { return std::clamp(value, 0.0, 1.0); };
    const double alpha = unit(leaf.color.a) * leaf.alpha;
    // Premultiplied colours with an alpha of zero cover nothing of what lies beneath, so drawing
    // them "over" adds them to it. That is why `mixing_of` needs no case for `Blend::add`.
    return {unit(leaf.color.r) * alpha, unit(leaf.color.g) * alpha, unit(leaf.color.b) * alpha,
            leaf.blend == Blend::add ? 0 : alpha};
}

Mixing mixing_of(Blend blend) {
    return blend == Blend::multiply ? Mixing::multiply : Mixing::over;
}

Vertex vertex(Point pixel, Point source, Color tint, Point half = {}, Point radii = {}) {
    const auto f = [](double value) { return static_cast<float>(value); };
    return {f(pixel.x), f(pixel.y), f(source.x), f(source.y), f(tint.r),  f(tint.g),
            f(tint.b),  f(tint.a),  f(half.x),   f(half.y),   f(radii.x), f(radii.y)};
}

}  // namespace

Painter::Painter(Renderer& renderer, const Viewport& viewport, Batches& batches)
    : renderer_(renderer), viewport_(viewport), batches_(batches), clips_{{viewport.box}} {
    // The first clip is the whole output, and stays at the bottom of the stack so that `clip()`
    // has something to return.
    batches_.set_clip(clip());
}

// Looks at leaves only, so a picture that a mask will hide is listed too, and one drawn twice is
// listed twice. Blurred ones are left out.
std::vector<Sighting> Painter::pictures_in(const DrawList& list) const {
    std::vector<Sighting> pictures;
    for (const auto& command : list.commands) {
        const auto* leaf = std::get_if<draw::Leaf>(&command);
        const auto* picture = leaf ? std::get_if<draw::Picture>(&leaf->shape) : nullptr;
        if (!picture || picture->blur > 0 || leaf->alpha * leaf->color.a <= unseen) continue;
        const Placed placed = place(*leaf);
        if (shows(placed.matrix * placed.area))
            pictures.push_back({picture->file, seen_part(placed, *picture)});
    }
    return pictures;
}

Painter::Placed Painter::place(const draw::Leaf& leaf) const {
    // A negative size mirrors.
    const Matrix mirror{.a = std::copysign(1, leaf.size.width),
                        .d = std::copysign(1, leaf.size.height)};
    // The mirroring moves into the matrix, so the area is never negative. It lies around the
    // origin, which makes `right` and `bottom` half the width and height. Other methods count on
    // that.
    return {viewport_.to_pixels * leaf.matrix * mirror,
            Bounds::around({}, {std::abs(leaf.size.width), std::abs(leaf.size.height)}),
            tint_of(leaf), leaf.blend};
}

/// A picture that reaches past two opposite edges of the output is most likely a background that
/// stays where it is, and the largest of pictures. Of any other, all of it is kept, and the
/// textures decide what a blur needs.
Bounds Painter::seen_part(const Placed& leaf, const draw::Picture& picture) const {
    const Bounds pixels = leaf.matrix * leaf.area, &box = viewport_.box;
    const bool spans = (pixels.left <= box.left && pixels.right >= box.right) ||
                       (pixels.top <= box.top && pixels.bottom >= box.bottom);
    const auto from_pixels = leaf.matrix.inverse();
    // Corners that move, or a source that reaches past the file, break the simple relation between
    // place and fraction that is used below.
    const bool plain =
        picture.corners == Corners{} && picture.source.overlap(whole_picture) == picture.source;
    if (!spans || !plain || !from_pixels) return whole_picture;

    // Leads what is visible back to the leaf's own units, then to fractions of the file. If the
    // leaf runs from -50 to 50, shows the whole file and is visible from -25 to 25, the part runs
    // from 0.25 to 0.75.
    const Bounds seen = *from_pixels * pixels.overlap(box);
    const auto fraction = [&](double x, double y) {
        return picture.source.at((x - leaf.area.left) / leaf.area.width(),
                                 (y - leaf.area.top) / leaf.area.height());
    };
    Bounds part;
    part.include(fraction(seen.left, seen.top));
    part.include(fraction(seen.right, seen.bottom));
    return part.overlap(whole_picture);
}

void Painter::operator()(const draw::BeginMask& mask) {
    const Matrix matrix = viewport_.to_pixels * mask.matrix;
    const Bounds area = Bounds::around({}, mask.size);
    // From the output's pixels to fractions of the mask, 0 to 1 each way, which is how a mask's
    // texture is looked up. A mask without width or height has no inverse, and its empty box hides
    // everything inside it.
    const auto from_pixels =
        (matrix * Matrix::place({area.left, area.top}, 0, mask.size.width, mask.size.height))
            .inverse();

    // Starts as a copy, so a nested mask can only narrow the clip around it.
    Clip inner = clip();
    inner.box = from_pixels ? inner.box.overlap(Viewport::whole_pixels(matrix * area)) : Bounds{};
    // An upright mask without a picture is just a rectangle. The test for an empty box also keeps
    // `*from_pixels` from being read when there is no inverse.
    const bool box_is_enough = inner.box.empty() || (!mask.file && upright(matrix));
    if (!box_is_enough && inner.masks.size() < Shaders::max_masks) {
        Texture* texture = mask.file ? renderer_.textures().picture(mask.file) : nullptr;
        // The white texture lets a turned rectangle, or a mask whose picture is not to be had, go
        // the same way as a picture.
        inner.masks.push_back({texture ? texture : &renderer_.textures().white(), *from_pixels});
    }
    clips_.push_back(std::move(inner));
    batches_.set_clip(clip());
}

void Painter::operator()(const draw::EndMask&) {
    // Each end must match a beginning, or the clip of the whole output would be lost.
    clips_.pop_back();
    batches_.set_clip(clip());
}

void Painter::operator()(const draw::Leaf& leaf) {
    if (leaf.alpha * leaf.color.a <= unseen) return;
    const Placed placed = place(leaf);
    std::visit([&](const auto& shape) { paint(placed, shape); }, leaf.shape);
}

void Painter::paint(const Placed& leaf, const draw::Picture& picture) {
    const bool warped = picture.corners != Corners{};
    // Moved corners may reach outside the area, so the area cannot tell whether a warped picture
    // shows.
    if (!warped && !shows(leaf.matrix * leaf.area)) return;

    // The blur's width takes in two standard deviations on each side.
    const double file_points = picture.file->size.width * picture.source.width();
    // The blur is given in the leaf's units, but applied to the file. A blur of 8 on a picture 200
    // wide that is shown 100 wide gives 8 / 4 * 200 / 100 = 4.
    const double sigma = picture.blur / 4 * file_points / leaf.area.width();
    Texture* texture = renderer_.textures().picture(picture.file, sigma, seen_part(leaf, picture));
    if (!texture) return;

    if (warped) {
        add_warped(leaf, *texture, picture);
    } else if (picture.source.overlap(whole_picture) == picture.source) {
        add_texture(leaf, *texture, picture.source);
    } else {
        // A source that reaches past the file repeats it, so this takes a single quad and not the
        // texture's patches, which cover the file only once.
        add_quad(leaf, {Fill::tiles, texture}, picture.source, texture->opaque());
    }
}

void Painter::paint(const Placed& leaf, const draw::Box& box) {
    // Hard edges are cheaper and leave no seam between neighbours, but a hairline needs soft ones.
    const Bounds pixels = leaf.matrix * leaf.area;
    const bool hard = box.corner_radius <= 0 && upright(leaf.matrix) &&
                      std::min(pixels.width(), pixels.height()) >= 1;
    if (hard) return add_quad(leaf, {Fill::flat}, whole_picture, true);
    // At most half of either side. A box of 100 by 20 with a radius of 30 gets 10.
    const double radius = std::min({box.corner_radius, leaf.area.right, leaf.area.bottom});
    add_rounded(leaf, {radius, radius});
}

void Painter::paint(const Placed& leaf, const draw::Disc&) {
    // Radii of half the size make an ellipse.
    add_rounded(leaf, {leaf.area.right, leaf.area.bottom});
}

void Painter::paint(const Placed& leaf, const draw::Polyline& line) {
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        // Each stretch is a bar with round ends, centred between its two points. From (0, 0) to
        // (30, 40) with a thickness of 10, it is 60 by 10 around (15, 20). The extra length puts
        // the middle of each round end on its point, so that neighbours join smoothly. Two equal
        // points make a dot, and a single point nothing.
        const Point along = line.points[i] - line.points[i - 1];
        const double degrees = std::atan2(along.y, along.x) * 180 / std::numbers::pi;
        Placed stroke = leaf;
        stroke.matrix = leaf.matrix * Matrix::place(line.points[i] - along / 2, degrees);
        stroke.area =
            Bounds::around({}, {std::hypot(along.x, along.y) + line.thickness, line.thickness});
        add_rounded(stroke, {line.thickness / 2, line.thickness / 2});
    }
}

void Painter::paint(const Placed& leaf, const draw::Lettering& lettering) {
    const TextLayout& layout = *lettering.layout;
    if (layout.size.width <= 0 || !shows(leaf.matrix * leaf.area)) return;
    // From here on the matrix starts at the layout's top left corner and counts in the layout's
    // units.
    Matrix matrix = leaf.matrix * Matrix::place({leaf.area.left, leaf.area.top}, 0,
                                                leaf.area.width() / layout.size.width,
                                                leaf.area.height() / layout.size.height);

    // A text that pops or pulses is inked at a few sizes only, half an octave apart.
    const double zoom = std::max(stretch(matrix).x, stretch(matrix).y) / viewport_.scale;
    // The 0.3 accepts ink up to about a tenth too small before going a step up. A zoom of 1.1
    // still uses 1, one of 1.5 uses 1.41, and one of 2 uses 2. Anything below 1 uses 1 too.
    const double octaves = std::max(0.0, std::ceil(2 * std::log2(zoom) - 0.3) / 2);
    const double overhang = layout.font_size / 6;
    const double longest = std::max(layout.size.width, layout.size.height) + 2 * overhang;
    const double scale = std::min(viewport_.scale * std::exp2(octaves), max_text_pixels / longest);
    // Room for ink that sticks out of the layout. A font size of 24 at a scale of 2 gives 4 * 2 +
    // 1 = 9 pixels.
    const int margin = static_cast<int>(std::ceil(overhang * scale)) + 1;
    Texture& texture = renderer_.textures().lettering(lettering.layout, scale, margin);

    // Now from the texture's pixels to the output's.
    matrix = matrix * Matrix::place({}, 0, 1 / scale, 1 / scale);
    if (upright(matrix) && std::abs(matrix.a - 1) + std::abs(matrix.d - 1) < 1e-6) {
        // Pixel on pixel is sharpest.
        matrix.x = std::round(matrix.x);
        matrix.y = std::round(matrix.y);
    }
    // The texture begins a margin above and to the left of the layout. This area does not lie
    // around the origin, unlike that of other leaves.
    const Bounds area = Bounds::from_corner(Point{-1, -1} * margin, texture.size());
    add_texture({matrix, area, leaf.tint, leaf.blend}, texture, whole_picture);
}

void Painter::paint(const Placed& leaf, const draw::Still& still) {
    add_quad(leaf, {Fill::picture, &renderer_.still(still.frame, viewport_.box.size())},
             whole_picture, true);
}

/// Leaves out what is transparent, which would cost as much to draw as the ink, and blends only
/// what needs it. Pieces that meet leave no seam only while their edges stay upright.
void Painter::add_texture(const Placed& leaf, Texture& texture, const Bounds& source) {
    // Fractions of the file for each of the leaf's units. `place` uses it to find where a fraction
    // lies: with the whole file shown from -50 to 50, the density is 0.01 and 0.25 lies at -25.
    const Point density{source.width() / leaf.area.width(), source.height() / leaf.area.height()};
    const auto place = [&](Point fraction) {
        return Point{leaf.area.left + (fraction.x - source.left) / density.x,
                     leaf.area.top + (fraction.y - source.top) / density.y};
    };
    // The size of one of the picture's pixels in the leaf's units: at that density, a file 400
    // pixels wide gives 0.25.
    const Point pixel{1 / (density.x * texture.picture_size().width),
                      1 / (density.y * texture.picture_size().height)};
    const Filter filter = filter_for(leaf.matrix * Matrix::place(place({}), 0, pixel.x, pixel.y));
    const Brush brush{Fill::picture, &texture, filter};

    const auto add = [&](const Bounds& part, bool opaque) {
        const Bounds ink = source.overlap(part);
        if (ink.empty()) return;
        const Point from = place({ink.left, ink.top}), to = place({ink.right, ink.bottom});
        add_quad({leaf.matrix, {from.x, from.y, to.x, to.y}, leaf.tint, leaf.blend}, brush, ink,
                 opaque);
    };
    // Tested against exactly zero, as even the slight turn that `upright` lets pass could open
    // seams between patches. A turned picture is one quad around all its ink.
    if (leaf.matrix.b != 0 || leaf.matrix.c != 0) return add(texture.inked(), texture.opaque());
    // Mipmaps spread each pixel too far.
    for (const auto& [part, opaque] : texture.patches())
        add(part, opaque && filter != Filter::reduced);
}

void Painter::add_warped(const Placed& leaf, Texture& texture, const draw::Picture& picture) {
    const Corners& moved = picture.corners;
    // Adds to each point a blend of how far the four corners moved, by its distance from them. If
    // only the top left corner moves, by 12, the centre moves by 3.
    const auto bent = [&](Point at) {
        const Point top = moved.top_left * (1 - at.x) + moved.top_right * at.x;
        const Point bottom = moved.bottom_left * (1 - at.x) + moved.bottom_right * at.x;
        const Point place = leaf.area.at(at.x, at.y) + top * (1 - at.y) + bottom * at.y;
        return vertex(leaf.matrix * place, texture.read_at(picture.source.at(at.x, at.y)),
                      leaf.tint);
    };
    if (clip().box.empty()) return;
    for (double row = 0; row < warp_steps; ++row) {
        for (double column = 0; column < warp_steps; ++column) {
            std::array<Vertex, 4> quad;
            std::ranges::transform(corner_fractions, quad.begin(), [&](Point corner) {
                // Neighbouring quads work out their shared corners from the same fractions, so no
                // gaps open between them. A single quad would show a crease along its diagonal,
                // where its two triangles meet.
                return bent((Point{column, row} + corner) / warp_steps);
            });
            batches_.add({Fill::picture, &texture, Filter::smooth, mixing_of(leaf.blend)}, quad);
        }
    }
}

void Painter::add_rounded(const Placed& leaf, Point radii) {
    if (!shows(leaf.matrix * leaf.area)) return;
    const Point pixels = stretch(leaf.matrix);
    const auto at_least_a_pixel = [&](Point half) {
        return Point{std::max(half.x * pixels.x, 0.5), std::max(half.y * pixels.y, 0.5)};
    };
    // In pixels, and at least half of one each way, since these are half sizes.
    const Point half = at_least_a_pixel({leaf.area.right, leaf.area.bottom});
    // What is thinner than a pixel is drawn a pixel wide, and fainter.
    const double k = leaf.area.right * pixels.x / half.x * leaf.area.bottom * pixels.y / half.y;
    const Color tint{leaf.tint.r * k, leaf.tint.g * k, leaf.tint.b * k, leaf.tint.a * k};

    // One pixel more on each side, or the quad would cut off the soft edge.
    const Bounds with_soft_edge{-half.x - 1, -half.y - 1, half.x + 1, half.y + 1};
    std::array<Vertex, 4> quad;
    std::ranges::transform(corner_fractions, quad.begin(), [&](Point corner) {
        const Point at = with_soft_edge.at(corner.x, corner.y);
        // The position goes back to the leaf's units so that the matrix can turn it, while `at`
        // stays in pixels from the centre, as `half` and the radii are.
        return vertex(leaf.matrix * Point{at.x / pixels.x, at.y / pixels.y}, at, tint, half,
                      at_least_a_pixel(radii));
    });
    batches_.add({.fill = Fill::rounded, .mixing = mixing_of(leaf.blend)}, quad);
}

void Painter::add_quad(const Placed& leaf, Brush brush, const Bounds& source, bool opaque) {
    const Bounds pixels = leaf.matrix * leaf.area;
    if (!shows(pixels)) return;
    brush.mixing = mixing_of(leaf.blend);
    // All of these must hold: a tint that lets something through, or a mask, needs what lies
    // beneath.
    if (opaque && leaf.blend == Blend::normal && leaf.tint.a == 1 && clip().masks.empty()) {
        brush.mixing = Mixing::replace;
        const Bounds covered = clip().box.overlap(Viewport::whole_pixels(pixels));
        // What was batched so far would be hidden completely. Only an upright quad fills its
        // bounds, and a clip smaller than the output fails the comparison. This has to come before
        // the quad itself is added.
        if (upright(leaf.matrix) && covered == viewport_.box) batches_.discard();
    }

    // Exactly the corners, which pieces of one picture share.
    const auto at = [](const Bounds& b, Point corner) {
        return Point{corner.x == 0 ? b.left : b.right, corner.y == 0 ? b.top : b.bottom};
    };
    const auto read_at = [&](Point fraction) {
        return brush.texture ? brush.texture->read_at(fraction) : fraction;
    };
    std::array<Vertex, 4> quad;
    std::ranges::transform(corner_fractions, quad.begin(), [&](Point corner) {
        return vertex(leaf.matrix * at(leaf.area, corner), read_at(at(source, corner)), leaf.tint);
    });
    batches_.add(brush, quad);
}

}  // namespace zarvelo
