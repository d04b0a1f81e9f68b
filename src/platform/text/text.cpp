/*
 * Shows a string by way of a shared layout, which is made anew when the words or the font size
 * change.
 */
#include "platform/text/text.hpp"

#include "platform/platform.hpp"

namespace zarvelo {

Text::Text(Group& parent, std::string text, TextStyle style)
    : Figure(parent, {}, style.color), style_(std::move(style)) {
    lay_out(std::move(text));
}

void Text::set_text(std::string text) {
    if (text != layout_->text) lay_out(std::move(text));
}

void Text::set_font_size(double size) {
    style_.size = size;
    lay_out(text());
}

void Text::lay_out(std::string text) {
    layout_ = platform().fonts.lay_out(std::move(text), style_);
    // The node's own size follows the layout, so both must change together.
    width = layout_->size.width;
    height = layout_->size.height;
}

std::optional<draw::Leaf::Shape> Text::shape() const {
    // Empty text still has a layout, but draws nothing.
    if (text().empty()) return std::nullopt;
    return draw::Lettering{layout_};
}

}  // namespace zarvelo
