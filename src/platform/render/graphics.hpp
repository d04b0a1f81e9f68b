#pragma once

#include <memory>
#include <string_view>

#include "platform/display/draw_list.hpp"
#include "platform/render/bitmap.hpp"

namespace zarvelo {

class Canvas;
class Node;
class Renderer;
struct Platform;

/// Draws the stage: in a window if the host has opened one, else off the screen. Until something is
/// drawn, it costs nothing.
class Graphics {
public:
    explicit Graphics(Platform& platform);
    ~Graphics();

    /// Comes before any drawing. Throws when there is no display.
    Canvas& open_window(const char* title);
    /// Draws and shows the current frame.
    void draw();

    /// The screen, with the panel's pixels.
    Bitmap capture();
    /// All of one node, also what lies off the screen, on black.
    Bitmap capture(const Node& node);
    /// Stores a capture among the documents, as a JPEG or a PNG by its suffix.
    bool save(const Bitmap& capture, std::string_view name);

    std::size_t texture_bytes() const;
    /// Of the latest frame or capture.
    std::size_t draw_calls() const;

private:
    Size panel() const;
    Renderer& renderer();

    Platform& platform_;
    DrawList list_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace zarvelo
