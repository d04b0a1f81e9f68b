#pragma once

#include "platform/display/draw_list.hpp"
#include "platform/display/group.hpp"

namespace zarvelo {

/// The display tree.
class Stage {
public:
    explicit Stage(Platform& platform);

    /// Everything of the game's. What is added to it lies above the scenes, and outlasts them.
    Group& content() { return content_; }
    /// Above all of the game: the device's own alerts.
    Group& system() { return system_; }

    /// Replaces `list` with the current frame.
    void draw(DrawList& list) const;
    std::vector<Weak<Node>> listeners_at(Point point);
    std::size_t nodes() const { return root_.descendants(); }

    /// Keeps a removed node's memory until `sweep`, when no handler can be using it any more.
    void bury(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
    void sweep();

private:
    Group root_;
    Group& content_;
    Group& system_;
    std::vector<std::unique_ptr<Node>> removed_;
};

}  // namespace zarvelo
