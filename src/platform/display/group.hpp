#pragma once

#include <limits>
#include <span>

#include "platform/display/node.hpp"

namespace zarvelo {

/// A node that holds others, back to front.
class Group : public Node {
public:
    explicit Group(Group& parent) : Node(parent) {}

    /// Makes the group a container: only this rectangle around its origin shows and takes touches.
    std::optional<Size> clip;
    /// Makes the anchor count, over the children's bounds. Otherwise a group sits by its origin.
    bool anchor_children = false;

    /// Makes a child in front of the others. Its constructor gets this group, then `arguments`.
    template <std::derived_from<Node> T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& result = *child;
        children_.push_back(std::move(child));
        return result;
    }

    static constexpr std::size_t frontmost = std::numeric_limits<std::size_t>::max();
    /// Takes `node` from its parent. It keeps its numbers, and so may move on the screen.
    void insert(Node& node, std::size_t index = frontmost);
    /// Takes `node` from its parent, and leaves its position where it is on the screen.
    void insert_in_place(Node& node);
    void clear();

    std::span<const std::unique_ptr<Node>> children() const { return children_; }
    /// The frontmost node of that name, at any depth.
    Node* find(std::string_view wanted) const;
    std::size_t descendants() const;

    Bounds local_bounds() const override;
    void set_reference_point(Point point) override;

protected:
    Point pivot() const override;
    void paint(DrawList& list, const Matrix& matrix, double opacity) const override;
    bool covers(Point local, std::vector<Weak<Node>>& listeners) override;

private:
    friend class Node;
    friend class Stage;

    explicit Group(Platform& platform) : Node(platform) {}

    std::unique_ptr<Node> detach(Node& child);
    std::vector<Node*> snapshot() const;
    void retire_children() override;

    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace zarvelo
