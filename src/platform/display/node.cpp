/*
 * Places, draws, hit-tests and removes any node, leaving its content to the virtual paint, covers
 * and local_bounds. Drawing passes matrices and alpha down from parent to child, while a hit test
 * carries the point down through inverse matrices. Removal runs in a fixed order: handlers first,
 * then the end of the node's life, then its children, and last the handover of its memory to the
 * stage.
 */
#include "platform/display/node.hpp"

#include "platform/display/draw_list.hpp"
#include "platform/platform.hpp"

namespace zarvelo {

Node::Node(Group& parent) : platform_(parent.platform()), parent_(&parent) {
    // What a handler adds to a group that it has just removed must not come to life.
    if (!parent.alive()) end_life();
}

void Node::set_position(Point position) {
    x = position.x;
    y = position.y;
}

void Node::set_reference_point(Point point) {
    anchor_x = point.x;
    anchor_y = point.y;
}

void Node::set(const Props& values) {
    x = values.x.value_or(x);
    y = values.y.value_or(y);
    rotation = values.rotation.value_or(rotation);
    // An axis's own value wins over the common one: scale 2 with scale_x 3 gives 3 across and 2
    // down.
    scale_x = values.scale_x.value_or(values.scale.value_or(scale_x));
    scale_y = values.scale_y.value_or(values.scale.value_or(scale_y));
    alpha = std::clamp(values.alpha.value_or(alpha), 0.0, 1.0);
    anchor_x = values.anchor_x.value_or(anchor_x);
    anchor_y = values.anchor_y.value_or(anchor_y);
    // Mask offsets given to a node without a mask are dropped, not kept for a later one.
    if (mask) {
        mask->x = values.mask_x.value_or(mask->x);
        mask->y = values.mask_y.value_or(mask->y);
    }
}

Props Node::props() const {
    return {.x = x,
            .y = y,
            .rotation = rotation,
            .scale_x = scale_x,
            .scale_y = scale_y,
            .alpha = alpha,
            .anchor_x = anchor_x,
            .anchor_y = anchor_y,
            .mask_x = mask ? mask->x : 0,
            .mask_y = mask ? mask->y : 0};
}

void Node::set_mask(std::string_view path) {
    mask = Mask{platform_.images.find(path)};
}

Matrix Node::to_parent() const {
    Matrix matrix = Matrix::place(position(), rotation, scale_x, scale_y);
    // Shifts the origin so that the pivot, not the origin, lands on the position. Unrotated and
    // unscaled, a figure 100 wide with anchor_x 0 has its pivot at -50, so at x 10 its origin goes
    // to 60.
    const Point origin = matrix * (Point{} - pivot());
    matrix.x = origin.x;
    matrix.y = origin.y;
    return matrix;
}

Matrix Node::content_matrix() const {
    return parent_ ? parent_->content_matrix() * to_parent() : to_parent();
}

Point Node::to_content(Point local) const {
    return content_matrix() * local;
}

Point Node::to_local(Point content) const {
    const auto inverse = content_matrix().inverse();
    // A scale of 0 anywhere up the tree leaves no inverse; the default point then stands in.
    return inverse ? *inverse * content : Point{};
}

void Node::to_front() {
    if (parent_) parent_->insert(*this);
}

void Node::to_back() {
    if (parent_) parent_->insert(*this, 0);
}

void Node::remove() {
    // The flag catches a handler that removes the node again during its own removal, when parent_
    // is still set.
    if (retiring_ || !parent_) return;
    retire();
    // Detached only after retiring, so handlers still find the node in its parent.
    platform_.stage.bury(parent_->detach(*this));
}

void Node::retire() {
    if (std::exchange(retiring_, true)) return;
    platform_.events.guard("removal", [this] {
        on_remove();
        // The list is taken out first, so an action that calls at_removal cannot disturb this
        // loop; what it adds will not run.
        for (const Callback& action : std::exchange(removal_actions_, {})) action();
    });
    // Ended before the children retire, so that their handlers can no longer insert anything into
    // this group.
    end_life();
    retire_children();
}

void Node::take_focus() {
    platform_.input.set_focus(*this);
}

void Node::release_focus() {
    if (has_focus()) platform_.input.set_focus({});
}

bool Node::has_focus() const {
    return platform_.input.focus() == this;
}

void Node::swallow_touches() {
    on_touch = [](const Touch&) { return true; };
}

void Node::on_finger_down(Callback action) {
    on_touch = [action = std::move(action)](const Touch& touch) {
        // Later phases of the touch are consumed as well, without running the action.
        if (touch.began()) action();
        return true;
    };
}

Ticket Node::after(Millis delay, Callback action) {
    return platform_.timers.after(*this, delay, std::move(action));
}

Ticket Node::every(Millis period, Callback action, std::optional<int> times) {
    return platform_.timers.every(*this, period, std::move(action), times);
}

void Node::draw(DrawList& list, const Matrix& parent_matrix, double parent_alpha) const {
    if (!visible || alpha <= 0) return;
    const Matrix matrix = parent_matrix * to_parent();
    // A mask whose file was not found is ignored, and the node shows whole.
    const bool masked = mask && mask->file;
    if (masked) {
        const Matrix place = Matrix::place({mask->x, mask->y}, 0, mask->scale_x, mask->scale_y);
        list.commands.emplace_back(draw::BeginMask{matrix * place, mask->file->size, mask->file});
    }
    // Code may write alpha directly, past the clamp in set(), so it is capped again here.
    paint(list, matrix, parent_alpha * std::min(alpha, 1.0));
    if (masked) list.commands.emplace_back(draw::EndMask{});
}

bool Node::hit_test(Point point, std::vector<Weak<Node>>& listeners) {
    // A hit_testable node skips this check for itself only; its children still apply their own.
    if (!hit_testable && (!visible || alpha <= 0)) return false;
    const auto inverse = to_parent().inverse();
    if (!inverse || !covers(*inverse * point, listeners)) return false;
    // Added after covers() has collected the children's listeners, so a child is asked before its
    // parent.
    if (on_touch) listeners.emplace_back(*this);
    return true;
}

}  // namespace zarvelo
