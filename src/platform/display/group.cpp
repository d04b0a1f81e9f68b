/*
 * Owns the children of a node and keeps their order, which is both the drawing order and,
 * reversed, the order of touches and searches. Moving a node passes its unique_ptr from one
 * group's list to another's, with parent_ updated on the way. Removal runs handlers that may
 * change the list, so those walks use a snapshot, while painting, searching and measuring walk the
 * list itself.
 */
#include "platform/display/group.hpp"

#include <stdexcept>

#include "platform/display/draw_list.hpp"

namespace zarvelo {

std::unique_ptr<Node> Group::detach(Node& child) {
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    // Group::add puts a node in the list only after its constructor has returned, so until then
    // there is no owning pointer to hand over.
    if (place == children_.end()) throw std::logic_error("a node moved in its own constructor");
    auto detached = std::move(*place);
    children_.erase(place);
    detached->parent_ = nullptr;
    return detached;
}

void Group::insert(Node& node, std::size_t index) {
    if (!alive() || !node.alive()) return;
    // The walk starts at this group and ends before anything is detached, so a throw leaves the
    // tree as it was.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &node) throw std::logic_error("a group inserted into itself");
    }
    auto child = node.parent_->detach(node);
    child->parent_ = this;
    // Counted after the detachment, which matters within one group: of three children, one sent to
    // the front finds two left and goes to index 2.
    const auto offset = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + offset, std::move(child));
}

void Group::insert_in_place(Node& node) {
    if (!node.alive()) return;
    // Must come before the insertion, while the old parent can still convert the position to
    // content coordinates.
    node.set_position(to_local(node.parent_->to_content(node.position())));
    insert(node);
}

/// The children as they are now, for a walk whose handlers may add, move or remove some.
std::vector<Node*> Group::snapshot() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

void Group::clear() {
    // A child already removed by an earlier one's handler has no parent, and its remove() returns
    // at once.
    for (Node* child : snapshot()) child->remove();
}

void Group::retire_children() {
    for (Node* child : snapshot()) {
        // An earlier child's handler may have moved this one to another group, where it must live
        // on, or removed it already.
        if (child->parent_ == this) child->retire();
    }
}

Node* Group::find(std::string_view wanted) const {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        // A child's own name is tested before its descendants', and its whole subtree before the
        // next sibling behind it.
        if ((*child)->name == wanted) return child->get();
        const auto* group = dynamic_cast<const Group*>(child->get());
        if (Node* found = group ? group->find(wanted) : nullptr) return found;
    }
    return nullptr;
}

std::size_t Group::descendants() const {
    std::size_t count = children_.size();
    for (const auto& child : children_) {
        if (const auto* group = dynamic_cast<const Group*>(child.get())) {
            count += group->descendants();
        }
    }
    return count;
}

Bounds Group::local_bounds() const {
    if (clip) return Bounds::around({}, *clip);
    Bounds bounds;
    for (const auto& child : children_) bounds.include(child->bounds_in_parent());
    return bounds;
}

void Group::set_reference_point(Point point) {
    anchor_children = true;
    Node::set_reference_point(point);
}

Point Group::pivot() const {
    // Without a clip or anchored children the pivot stays at the origin, so adding a child does
    // not shift the others.
    return anchor_children || clip ? Node::pivot() : Point{};
}

void Group::paint(DrawList& list, const Matrix& matrix, double opacity) const {
    if (clip) list.commands.emplace_back(draw::BeginMask{matrix, *clip});
    for (const auto& child : children_) child->draw(list, matrix, opacity);
    if (clip) list.commands.emplace_back(draw::EndMask{});
}

bool Group::covers(Point local, std::vector<Weak<Node>>& listeners) {
    if (clip && !local_bounds().contains(local)) return false;
    bool hit = false;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        // Not short-circuited: children behind a hit are still asked, so that their listeners join
        // the list and get the touch if those in front decline it.
        hit |= (*child)->hit_test(local, listeners);
    }
    return hit;
}

}  // namespace zarvelo
