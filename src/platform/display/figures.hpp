#pragma once

#include "platform/display/draw_list.hpp"
#include "platform/display/node.hpp"
#include "platform/storage/directory.hpp"

namespace zarvelo {

/// A leaf of the display tree: one shape of some size around its own origin.
class Figure : public Node {
public:
    double width, height;
    /// The fill, or an image's tint.
    Color color = white;
    Blend blend = Blend::normal;

    Size size() const { return {width, height}; }
    void set(const Props& values) override;
    Props props() const override;
    Bounds local_bounds() const override { return Bounds::around({}, size()); }

protected:
    Figure(Group& parent, Size size, Color color = white);

    /// Nothing, when there is nothing to show.
    virtual std::optional<draw::Leaf::Shape> shape() const = 0;
    void paint(DrawList& list, const Matrix& matrix, double opacity) const override;
    bool covers(Point local, std::vector<Weak<Node>>& listeners) override;
};

/// A picture file, or its "-hd" variant on a dense screen. A missing one shows nothing.
class Image : public Figure {
public:
    /// Without a size, it has the file's own.
    Image(Group& parent, std::string_view path, std::optional<Size> size = std::nullopt,
          Directory directory = Directory::resources);

    Corners corners{};
    /// The width of a Gaussian blur, in points.
    double blur = 0;
    /// Repeats the picture at this size, in place of stretching it.
    std::optional<Size> tile;

    /// Shows another picture, at the same size.
    void set_image(std::string_view path, Directory directory = Directory::resources);
    const ImageFile* file() const { return file_.get(); }

protected:
    /// The part of the file that shows, in fractions of its size.
    virtual Bounds source() const;

private:
    std::optional<draw::Leaf::Shape> shape() const override;

    std::shared_ptr<const ImageFile> file_;
};

class Rect : public Figure {
public:
    Rect(Group& parent, Size size, Color color = white) : Figure(parent, size, color) {}

    double corner_radius = 0;

private:
    std::optional<draw::Leaf::Shape> shape() const override { return draw::Box{corner_radius}; }
};

class Circle : public Figure {
public:
    Circle(Group& parent, double radius, Color color = white)
        : Figure(parent, {2 * radius, 2 * radius}, color) {}

private:
    std::optional<draw::Leaf::Shape> shape() const override { return draw::Disc{}; }
    bool covers(Point local, std::vector<Weak<Node>>& listeners) override;
};

/// Straight strokes through points given in the parent's coordinates. It takes no touches.
class Line : public Figure {
public:
    Line(Group& parent, std::vector<Point> points, Color color = white);

    double thickness = 1;

    void append(Point point);

private:
    void fit();
    std::optional<draw::Leaf::Shape> shape() const override;
    bool covers(Point, std::vector<Weak<Node>>&) override { return false; }

    std::vector<Point> points_;
    Point centre_;
};

}  // namespace zarvelo
