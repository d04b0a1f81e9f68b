/*
 * Collects a frame's quads as triangles in one vertex list and draws them in the order added,
 * joining neighbours of equal brush and clip into one draw call. An upright quad that replaces
 * what is there first trims or collapses the earlier quads beneath it, so that fewer pixels are
 * painted twice. Quads are changed in place and not removed one by one, so the ranges that the
 * batches hold stay valid.
 */
#include "platform/render/batches.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include <GLES2/gl2.h>

namespace zarvelo {
namespace {

// The pointers lead into the vertex list itself, not a GL buffer, so the list must stay as it is
// until the draw calls are made. Each group of floats must lie together in Vertex.
void point_at(const Vertex& first) {
    const auto describe = [](Vertex::Attribute attribute, int floats, const float& start) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), &start);
    };
    describe(Vertex::position, 2, first.x);
    describe(Vertex::source, 2, first.u);
    describe(Vertex::tint, 4, first.r);
    describe(Vertex::outline, 4, first.half_width);
}

void append_columns(std::vector<float>& columns, const Matrix& m) {
    for (const double value : {m.a, m.b, 0.0, m.c, m.d, 0.0, m.x, m.y, 1.0}) {
        columns.push_back(static_cast<float>(value));
    }
}

void set_mixing(Mixing mixing) {
    if (mixing == Mixing::replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Colours count as already multiplied by their alpha. Multiplying 0.5 at alpha 1 onto 0.8
    // gives 0.4, while a clear pixel, all zeros, leaves the 0.8.
    glBlendFunc(mixing == Mixing::multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void set_scissor(const Bounds& box, Size output, FirstRow first_row) {
    // GL counts from the output's first row. With a height of 100, a box from 10 to 30 starts at
    // row 10 when the top comes first, and at 70 otherwise.
    const double start = first_row == FirstRow::top ? box.top : output.height - box.bottom;
    glScissor(static_cast<int>(box.left), static_cast<int>(start), static_cast<int>(box.width()),
              static_cast<int>(box.height()));
}

void set_masks(const Shaders::Program& program, const std::vector<Clip::Mask>& masks) {
    if (masks.empty()) return;
    std::vector<float> columns;
    int unit = 0;
    for (const Clip::Mask& mask : masks) {
        // Unit 0 is left for the brush's own texture, so two masks take units 1 and 2.
        mask.texture->bind(++unit);
        append_columns(columns, mask.from_pixels);
    }
    glUniformMatrix3fv(program.to_masks, unit, GL_FALSE, columns.data());
}

/// Of a quad, in the order that they go round it.
std::array<Vertex*, 4> corners_at(std::vector<Vertex>& vertices, int first) {
    return {&vertices[first], &vertices[first + 1], &vertices[first + 2], &vertices[first + 5]};
}

/// Around a quad whose sides are upright, or nothing when it is turned.
std::optional<Bounds> upright_box(const std::array<const Vertex*, 4>& c) {
    const bool along =
        c[0]->y == c[1]->y && c[1]->x == c[2]->x && c[2]->y == c[3]->y && c[3]->x == c[0]->x;
    const bool across =
        c[0]->x == c[1]->x && c[1]->y == c[2]->y && c[2]->x == c[3]->x && c[3]->y == c[0]->y;
    if (!along && !across) return std::nullopt;
    Bounds box;
    for (const Vertex* corner : c) box.include(Point{corner->x, corner->y});
    return box;
}

constexpr float Vertex::*fields[] = {&Vertex::x,           &Vertex::y,        &Vertex::u,
                                     &Vertex::v,           &Vertex::r,        &Vertex::g,
                                     &Vertex::b,           &Vertex::a,        &Vertex::half_width,
                                     &Vertex::half_height, &Vertex::radius_x, &Vertex::radius_y};

/// Whether every value varies evenly over the quad, which a shorter quad can then carry on.
bool even(const std::array<Vertex*, 4>& c) {
    return std::ranges::all_of(fields, [&](float Vertex::*field) {
        // A value is linear over the quad when opposite corners have equal sums. If one corner of
        // four is tinted, 1 + 0 is not 0 + 0, and a cut would change the shading.
        const float across = (*c[0]).*field + (*c[2]).*field;
        const float other = (*c[1]).*field + (*c[3]).*field;
        return std::abs(across - other) <= 1e-4f * std::max({1.0f, std::abs(across)});
    });
}

/// Moves the corners at `from` on `axis` to `to`, as far as from them to the corners at `far`.
void move_side(const std::array<Vertex*, 4>& c, float Vertex::*axis, float from, float far,
               float to) {
    const float Vertex::*other = axis == &Vertex::x ? &Vertex::y : &Vertex::x;
    // Cutting a side from 0 to 30, with the far one at 100, gives a share of 0.3, so a u running
    // from 0 to 1 now starts at 0.3.
    const float share = (to - from) / (far - from);
    for (Vertex* corner : c) {
        if ((*corner).*axis != from) continue;
        const auto partner = std::ranges::find_if(c, [&](const Vertex* v) {
            return (*v).*axis == far && (*v).*other == (*corner).*other;
        });
        for (float Vertex::*field : fields) {
            (*corner).*field += share * ((**partner).*field - (*corner).*field);
        }
        (*corner).*axis = to;
    }
}

}  // namespace

void Batches::add(const Brush& brush, const std::array<Vertex, 4>& quad) {
    const std::size_t clip = clips_.size() - 1;
    if (brush.mixing == Mixing::replace) {
        const auto box = upright_box({&quad[0], &quad[1], &quad[2], &quad[3]});
        // Done before the new quad is appended, or it would hide itself.
        if (box) hide_under(box->overlap(clips_[clip].box));
    }
    if (batches_.empty() || batches_.back().brush != brush || batches_.back().clip != clip) {
        batches_.push_back({brush, clip, static_cast<int>(vertices_.size()), 0});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back(quad[corner]);
    batches_.back().count += 6;
}

void Batches::hide_under(const Bounds& cover) {
    if (cover.empty()) return;
    for (Batch& batch : batches_) {
        for (int first = batch.first; first < batch.first + batch.count; first += 6) {
            if (cut(first, clips_[batch.clip].box, cover)) ++batch.hidden;
        }
    }
}

/// Whether nothing is left of the quad now, after it was not hidden before.
bool Batches::cut(int first, const Bounds& clip_box, const Bounds& cover) {
    const std::array<Vertex*, 4> c = corners_at(vertices_, first);
    const auto box = upright_box({c[0], c[1], c[2], c[3]});
    // A turned quad gets an empty box and is left whole. One that has collapsed already is passed
    // over too, which keeps it from being counted twice.
    const Bounds seen = box ? box->overlap(clip_box) : Bounds{};
    if (seen.empty() || cover.overlap(seen).empty()) return false;

    // Only the part inside the clip has to be covered, since the scissor drops the rest.
    const bool spans_x = cover.left <= seen.left && cover.right >= seen.right;
    const bool spans_y = cover.top <= seen.top && cover.bottom >= seen.bottom;
    if (spans_x && spans_y) {
        // Six equal vertices make triangles without area, and the places of later quads do not
        // shift.
        for (const int corner : {1, 2, 3, 4, 5}) vertices_[first + corner] = vertices_[first];
        return true;
    }
    if (!even(c)) return false;
    const auto f = [](double value) { return static_cast<float>(value); };
    // One side moves up to the cover if what remains is a rectangle: a quad from 0 to 100 under a
    // full-width cover that ends at 30 now starts at 30. A cover over just a corner or the middle
    // changes nothing. The box came from floats, so casting back gives exactly the values that
    // move_side compares.
    if (spans_x && cover.top <= seen.top) {
        move_side(c, &Vertex::y, f(box->top), f(box->bottom), f(cover.bottom));
    } else if (spans_x && cover.bottom >= seen.bottom) {
        move_side(c, &Vertex::y, f(box->bottom), f(box->top), f(cover.top));
    } else if (spans_y && cover.left <= seen.left) {
        move_side(c, &Vertex::x, f(box->left), f(box->right), f(cover.right));
    } else if (spans_y && cover.right >= seen.right) {
        move_side(c, &Vertex::x, f(box->right), f(box->left), f(cover.left));
    } else {
        return false;
    }
    // The six vertices of two triangles.
    vertices_[first + 3] = vertices_[first];
    vertices_[first + 4] = vertices_[first + 2];
    return false;
}

void Batches::discard() {
    // The clips stay, as the latest one still holds for the next quad.
    vertices_.clear();
    batches_.clear();
}

std::size_t Batches::draw(Shaders& shaders, Size output, FirstRow first_row) const {
    glViewport(0, 0, static_cast<int>(output.width), static_cast<int>(output.height));
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (batches_.empty()) return 0;

    const double down = first_row == FirstRow::top ? 1 : -1;
    std::vector<float> to_output;
    // Maps pixels to GL's range of -1 to 1. At a width of 200, x = 50 gives -0.5. With the top row
    // first, y = 0 gives -1, otherwise 1.
    append_columns(to_output, {2 / output.width, 0, 0, 2 * down / output.height, -1, -down});
    point_at(vertices_.front());
    glEnable(GL_SCISSOR_TEST);

    std::size_t calls = 0;
    for (const auto& [brush, clip, first, count, hidden] : batches_) {
        if (hidden * 6 == count) continue;
        const Shaders::Program& program = shaders.use(brush.fill, clips_[clip].masks.size());
        // Uniforms belong to a program, and this one may not be the last batch's.
        glUniformMatrix3fv(program.to_output, 1, GL_FALSE, to_output.data());
        set_masks(program, clips_[clip].masks);
        set_scissor(clips_[clip].box, output, first_row);
        set_mixing(brush.mixing);
        if (brush.texture) brush.texture->bind(0, brush.filter);
        glDrawArrays(GL_TRIANGLES, first, count);
        ++calls;
    }
    return calls;
}

}  // namespace zarvelo
