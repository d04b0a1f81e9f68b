#pragma once

#include <string>
#include <string_view>

#include "platform/display/props.hpp"
#include "platform/geometry.hpp"
#include "platform/lifetime.hpp"
#include "platform/loop/clock.hpp"

namespace zarvelo {

class Group;
struct DrawList;
struct ImageFile;
struct Platform;
struct Touch;

/// An image, centred on a node's origin, whose brightness says how much of the node shows.
struct Mask {
    std::shared_ptr<const ImageFile> file;
    double x = 0, y = 0;
    double scale_x = 1, scale_y = 1;
};

/// The point of a node that sits at its position, in fractions of its size.
namespace reference_point {
inline constexpr Point top_left{0, 0}, top_centre{0.5, 0}, top_right{1, 0};
inline constexpr Point centre_left{0, 0.5}, centre{0.5, 0.5}, centre_right{1, 0.5};
inline constexpr Point bottom_left{0, 1}, bottom_centre{0.5, 1}, bottom_right{1, 1};
}  // namespace reference_point

/// Anything on the display. It is made by its parent, with Group::add, and owned by it.
class Node : public Owner {
public:
    virtual ~Node() = default;

    double x = 0, y = 0;
    /// Degrees, clockwise.
    double rotation = 0;
    double scale_x = 1, scale_y = 1;
    double anchor_x = 0.5, anchor_y = 0.5;
    double alpha = 1;
    bool visible = true;
    /// Takes touches even while it is invisible or fully transparent.
    bool hit_testable = false;
    std::optional<Mask> mask;
    /// The scale that shows the mask's file at its size in points, where the owner chose the
    /// file's variant itself: 0.5 for a "-hd" file.
    double original_scale = 1;
    /// For finding the node in tests and tools; the game itself keeps typed references.
    std::string name;

    /// Answers true to consume the touch.
    std::function<bool(const Touch&)> on_touch;

    /// The node's own tween, its own timer, its step effect and its shake, which run beside
    /// the tween and beside each other.
    Handle transition, timer, effect, shaking;

    Point position() const { return {x, y}; }
    void set_position(Point position);
    void set_scale(double scale = 1) { scale_x = scale_y = scale; }
    virtual void set_reference_point(Point point);
    virtual void set(const Props& values);
    /// Every value that `set` can change.
    virtual Props props() const;
    /// Masks the node with an image of the resources, at the image's size in points.
    void set_mask(std::string_view path);

    /// From the node's own coordinates to its parent's. A figure's own origin is its centre.
    Matrix to_parent() const;
    Matrix content_matrix() const;
    Point to_content(Point local = {}) const;
    Point to_local(Point content) const;
    /// What the node covers, in its own, its parent's and content coordinates.
    virtual Bounds local_bounds() const = 0;
    Bounds bounds_in_parent() const { return to_parent() * local_bounds(); }
    Bounds content_bounds() const { return content_matrix() * local_bounds(); }

    /// Null for the root and for a removed node.
    Group* parent() const { return parent_; }
    void to_front();
    void to_back();
    /// Takes the node and all below it off the display and ends their tasks. Their memory stays
    /// until the end of the frame, so a handler may finish what it was doing. Harmless twice.
    void remove();
    /// Runs `action` when the node is removed, before anything of it is taken apart.
    void at_removal(Callback action) { removal_actions_.push_back(std::move(action)); }

    /// Sends the rest of the current touch here, wherever the finger goes.
    void take_focus();
    /// Does nothing when another node has the focus.
    void release_focus();
    bool has_focus() const;
    /// Makes the node consume every touch that reaches it.
    void swallow_touches();
    /// The same, and runs `action` whenever a finger comes down on it.
    void on_finger_down(Callback action);

    /// Timers that end with the node.
    Ticket after(Millis delay, Callback action);
    Ticket every(Millis period, Callback action, std::optional<int> times = std::nullopt);

    Platform& platform() const { return platform_; }

    /// Appends what shows of the node, given where its parent is and how opaque.
    void draw(DrawList& list, const Matrix& parent_matrix, double parent_alpha) const;
    /// Whether the node lies under `point`, in its parent's coordinates. Appends the nodes there
    /// that listen to touches, in the order in which they are asked.
    bool hit_test(Point point, std::vector<Weak<Node>>& listeners);

protected:
    /// A constructor may use the node freely, but cannot yet reorder, re-parent or remove it.
    explicit Node(Group& parent);
    explicit Node(Platform& platform) : platform_(platform) {}

    /// The point of the node's own coordinates that sits at its position.
    virtual Point pivot() const { return local_bounds().at(anchor_x, anchor_y); }
    virtual void paint(DrawList& list, const Matrix& matrix, double opacity) const = 0;
    virtual bool covers(Point local, std::vector<Weak<Node>>& listeners) = 0;
    /// The first thing that removal does, a parent's before its children's.
    virtual void on_remove() {}

private:
    friend class Group;

    void retire();
    virtual void retire_children() {}

    Platform& platform_;
    Group* parent_ = nullptr;
    std::vector<Callback> removal_actions_;
    bool retiring_ = false;
};

/// Sets `values` and passes the node on, for initialising a member in one line.
template <std::derived_from<Node> T>
T& placed(T& node, const Props& values) {
    node.set(values);
    return node;
}

}  // namespace zarvelo
