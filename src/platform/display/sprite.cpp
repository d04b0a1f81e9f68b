/*
 * Shows one frame of a sheet, found from the clock. `played_before_` holds the time of finished
 * runs and `playing_since_` the start of the current one. Together they give the time played, from
 * which `frame` and then `source` follow.
 */
#include "platform/display/sprite.hpp"

#include "platform/platform.hpp"

namespace zarvelo {

std::vector<Bounds> SpriteSheet::grid(Bounds first, Point pitch, int columns, int count) {
    std::vector<Bounds> frames;
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        const Point corner{first.left + column * pitch.x, first.top + row * pitch.y};
        frames.push_back(Bounds::from_corner(corner, first.size()));
    }
    return frames;
}

Sprite::Sprite(Group& parent, std::string_view path, SpriteSheet sheet)
    : Image(parent, path, sheet.frames.at(0).size()), sheet_(std::move(sheet)) {
    if (!sheet_.sequences.empty()) sequence_ = sheet_.sequences.front();
}

void Sprite::set_sequence(std::string_view sequence) {
    const auto found = std::ranges::find(sheet_.sequences, sequence, &SpriteSheet::Sequence::name);
    if (found == sheet_.sequences.end()) return;
    set_frame(found->first);
    // Comes after `set_frame`, which puts an unnamed run of one frame in `sequence_`.
    sequence_ = *found;
}

void Sprite::set_frame(int frame) {
    sequence_ = {.first = frame};
    played_before_ = 0ms;
    playing_since_.reset();
}

void Sprite::play() {
    if (!playing()) playing_since_ = platform().clock.now();
}

void Sprite::pause() {
    // Read before the start is cleared, or the current run would be lost.
    played_before_ = played();
    playing_since_.reset();
}

Millis Sprite::played() const {
    return played_before_ + (playing_since_ ? platform().clock.now() - *playing_since_ : 0ms);
}

// The frame is worked out from the clock when it is wanted, so a sprite costs the loop nothing.
int Sprite::frame() const {
    // With 4 frames in 1 s, 2.25 s gives 9, and 9 % 4 = 1 is the second frame of the run. The tiny
    // addend keeps a product just short of a whole number from showing the frame before.
    const auto shown =
        static_cast<std::int64_t>(played() / sequence_.time * sequence_.count + 1e-9);
    const int frame = sequence_.first + static_cast<int>(shown % sequence_.count);
    return std::clamp(frame, 1, static_cast<int>(sheet_.frames.size()));
}

Bounds Sprite::source() const {
    const Matrix to_fractions{.a = 1 / sheet_.size.width, .d = 1 / sheet_.size.height};
    return to_fractions * sheet_.frames[frame() - 1];
}

}  // namespace zarvelo
