#pragma once

#include "platform/display/figures.hpp"
#include "platform/text/text_layout.hpp"

namespace zarvelo {

/// UTF-8 text, as large as its lines are:
///
///     add<Text>("Loading...", TextStyle{.font = "FredokaOne-Regular", .size = 22})
class Text : public Figure {
public:
    Text(Group& parent, std::string text, TextStyle style = {});

    const std::string& text() const { return layout_->text; }
    /// The size follows; the anchor stays where it is.
    void set_text(std::string text);
    double font_size() const { return style_.size; }
    void set_font_size(double size);
    const TextLayout& layout() const { return *layout_; }

private:
    void lay_out(std::string text);
    std::optional<draw::Leaf::Shape> shape() const override;

    TextStyle style_;
    std::shared_ptr<const TextLayout> layout_;
};

}  // namespace zarvelo
