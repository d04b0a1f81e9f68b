#pragma once

#include "platform/display/figures.hpp"

namespace zarvelo {

/// Where the frames lie in a sheet image, and the named runs through them.
struct SpriteSheet {
    /// Frames count from 1. A sequence repeats without end.
    struct Sequence {
        std::string name;
        int first = 1;
        int count = 1;
        Millis time = 1s;
    };

    /// Of the whole image, in points, as the frames are.
    Size size;
    std::vector<Bounds> frames;
    std::vector<Sequence> sequences;

    /// `count` frames in rows of `columns`, `pitch` apart, starting with `first`.
    static std::vector<Bounds> grid(Bounds first, Point pitch, int columns, int count);
};

/// One frame of a sheet at a time. It starts on the first frame of the first sequence, not playing.
class Sprite : public Image {
public:
    Sprite(Group& parent, std::string_view path, SpriteSheet sheet);

    /// Stops on the first frame of that sequence. An unknown name changes nothing.
    void set_sequence(std::string_view sequence);
    void play();
    void pause();
    bool playing() const { return playing_since_.has_value(); }

    int frame() const;
    /// Stops on one frame of the sheet.
    void set_frame(int frame);

private:
    Millis played() const;
    Bounds source() const override;

    SpriteSheet sheet_;
    SpriteSheet::Sequence sequence_;
    Millis played_before_{};
    std::optional<Millis> playing_since_;
};

}  // namespace zarvelo
