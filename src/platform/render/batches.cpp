#include "platform/render/batches.hpp"

#include <GLES2/gl2.h>

namespace zarvelo {
namespace {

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
    glBlendFunc(mixing == Mixing::multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void set_scissor(const Bounds& box, Size output, FirstRow first_row) {
    const double start = first_row == FirstRow::top ? box.top : output.height - box.bottom;
    glScissor(static_cast<int>(box.left), static_cast<int>(start), static_cast<int>(box.width()),
              static_cast<int>(box.height()));
}

void set_masks(const Shaders::Program& program, const std::vector<Clip::Mask>& masks) {
    if (masks.empty()) return;
    std::vector<float> columns;
    int unit = 0;
    for (const Clip::Mask& mask : masks) {
        mask.texture->bind(++unit);
        append_columns(columns, mask.from_pixels);
    }
    glUniformMatrix3fv(program.to_masks, unit, GL_FALSE, columns.data());
}

}  // namespace

void Batches::add(const Brush& brush, const std::array<Vertex, 4>& quad) {
    const std::size_t clip = clips_.size() - 1;
    if (batches_.empty() || batches_.back().brush != brush || batches_.back().clip != clip) {
        batches_.push_back({brush, clip, static_cast<int>(vertices_.size()), 0});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back(quad[corner]);
    batches_.back().count += 6;
}

void Batches::discard() {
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
    append_columns(to_output, {2 / output.width, 0, 0, 2 * down / output.height, -1, -down});
    point_at(vertices_.front());
    glEnable(GL_SCISSOR_TEST);

    for (const auto& [brush, clip, first, count] : batches_) {
        const Shaders::Program& program = shaders.use(brush.fill, clips_[clip].masks.size());
        glUniformMatrix3fv(program.to_output, 1, GL_FALSE, to_output.data());
        set_masks(program, clips_[clip].masks);
        set_scissor(clips_[clip].box, output, first_row);
        set_mixing(brush.mixing);
        if (brush.texture) brush.texture->bind(0, brush.filter);
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    return batches_.size();
}

}  // namespace zarvelo
