/*
 * Ties the stage, a canvas and a renderer together, and makes the last two only when first needed.
 * Drawing and capturing go through `renderer()`, which sees to it that the right context is
 * current, and fill the one shared command list before it is rendered. Captures can then be
 * encoded and stored as files.
 */
#include "platform/render/graphics.hpp"

#include "platform/platform.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/codec.hpp"
#include "platform/render/renderer.hpp"

namespace zarvelo {

Graphics::Graphics(Platform& platform) : platform_(platform) {}

Graphics::~Graphics() {
    // The members are destroyed after this body, the renderer before the canvas, so its OpenGL
    // objects are freed in their own context.
    if (canvas_) canvas_->make_current();
}

Canvas& Graphics::open_window(const char* title) {
    canvas_ = Canvas::on_screen(title, panel());
    return *canvas_;
}

void Graphics::draw() {
    // Comes first, as it also makes the canvas that is used below.
    Renderer& renderer = this->renderer();
    platform_.stage.draw(list_);
    renderer.draw_to_window(list_, {platform_.screen.actual(), canvas_->pixels()});
    canvas_->present();
}

Bitmap Graphics::capture() {
    platform_.stage.draw(list_);
    return renderer().draw_to_bitmap(list_, {platform_.screen.actual(), panel()});
}

Bitmap Graphics::capture(const Node& node) {
    const Bounds area = node.content_bounds();
    if (area.width() <= 0 || area.height() <= 0) return Bitmap(1, 1, {0, 0, 0, 255});
    Renderer& renderer = this->renderer();

    const int max_side = std::min<int>(Images::max_side, Texture::max_side());
    // Both sides shrink alike when the longer one is over the limit. If that is 2048, an area of
    // 4096 by 10 points gets a scale of at most 0.5, so at most 2048 by 5 pixels.
    const double scale =
        std::min(platform_.screen.scale(), max_side / std::max(area.width(), area.height()));
    const auto pixels = [&](double points) { return std::max(1.0, std::round(points * scale)); };
    list_.commands.clear();
    node.draw(list_, node.parent() ? node.parent()->content_matrix() : Matrix{}, 1);
    return renderer.draw_to_bitmap(list_, {area, {pixels(area.width()), pixels(area.height())}});
}

bool Graphics::save(const Bitmap& capture, std::string_view name) {
    const auto bytes = encode(capture, name);
    // A failed encoding writes no file.
    return bytes && platform_.files.write(name, *bytes);
}

std::size_t Graphics::texture_bytes() const {
    return renderer_ ? renderer_->textures().bytes() : 0;
}

std::size_t Graphics::draw_calls() const {
    return renderer_ ? renderer_->draw_calls() : 0;
}

Size Graphics::panel() const {
    return {1.0 * platform_.screen.panel().width, 1.0 * platform_.screen.panel().height};
}

Renderer& Graphics::renderer() {
    if (!canvas_) canvas_ = Canvas::off_screen(panel());
    // Another game in this process may have drawn since.
    canvas_->make_current();
    // Only now, with a context current, can the renderer make its OpenGL objects.
    if (!renderer_) renderer_ = std::make_unique<Renderer>(platform_);
    return *renderer_;
}

}  // namespace zarvelo
