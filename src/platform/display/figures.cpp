/*
 * Turns each kind of figure into a draw command and decides which points it covers. Figure::paint
 * asks the subclass for its shape and adds the size, tint and blend that all figures share, so a
 * subclass supplies little more than geometry. Sizes are centred on the figure's own origin, which
 * hit tests and Line's stored points both rely on.
 */
#include "platform/display/figures.hpp"

#include <cmath>

#include "platform/platform.hpp"

namespace zarvelo {

Figure::Figure(Group& parent, Size size, Color color)
    : Node(parent), width(size.width), height(size.height), color(color) {}

void Figure::set(const Props& values) {
    Node::set(values);
    width = values.width.value_or(width);
    height = values.height.value_or(height);
}

Props Figure::props() const {
    Props values = Node::props();
    values.width = width;
    values.height = height;
    return values;
}

void Figure::paint(DrawList& list, const Matrix& matrix, double opacity) const {
    if (auto what = shape()) {
        list.commands.emplace_back(
            draw::Leaf{std::move(*what), matrix, size(), color, opacity, blend});
    }
}

bool Figure::covers(Point local, std::vector<Weak<Node>>&) {
    return local_bounds().contains(local);
}

Image::Image(Group& parent, std::string_view path, std::optional<Size> size, Directory directory)
    : Figure(parent, size.value_or(Size{})), file_(platform().images.find(path, directory)) {
    // A missing file leaves the default size, and shape() then yields nothing to draw.
    if (!size && file_) {
        width = file_->size.width;
        height = file_->size.height;
    }
}

void Image::set_image(std::string_view path, Directory directory) {
    file_ = platform().images.find(path, directory);
}

Bounds Image::source() const {
    // A fraction above 1 makes the file repeat: a width of 300 with tiles 100 wide gives 3 copies
    // across.
    return tile ? Bounds{0, 0, width / tile->width, height / tile->height} : Bounds{0, 0, 1, 1};
}

std::optional<draw::Leaf::Shape> Image::shape() const {
    if (!file_) return std::nullopt;
    return draw::Picture{file_, source(), corners, blur};
}

bool Circle::covers(Point local, std::vector<Weak<Node>>&) {
    // Dividing by each side separately keeps the test right for an ellipse, once width and height
    // have been set apart.
    return std::hypot(local.x / width, local.y / height) <= 0.5;
}

Line::Line(Group& parent, std::vector<Point> points, Color color)
    : Figure(parent, {}, color), points_(std::move(points)) {
    fit();
}

void Line::append(Point point) {
    points_.push_back(point);
    fit();
}

/// Keeps the origin at the centre, as every figure's is, without moving the strokes.
void Line::fit() {
    Bounds bounds;
    for (const Point point : points_) bounds.include(point);
    width = bounds.width();
    height = bounds.height();
    // Adding only the change of centre preserves moves made by the owner since the last fit.
    // Strokes from x 0 to 10 have their centre at 5; appending x 20 makes it 10, so the position
    // moves by 5.
    set_position(position() + bounds.centre() - centre_);
    centre_ = bounds.centre();
}

std::optional<draw::Leaf::Shape> Line::shape() const {
    draw::Polyline line{points_, thickness};
    // The stored points keep the coordinates they were given in; only this copy is made relative
    // to the centre.
    for (Point& point : line.points) point = point - centre_;
    return line;
}

}  // namespace zarvelo
