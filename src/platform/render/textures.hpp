#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/display/draw_list.hpp"
#include "platform/render/texture.hpp"

namespace zarvelo {

struct Platform;

/// A decoded picture file, or the part of it that shows.
struct Picture {
    /// The bitmap is `part` of the picture, in fractions of it.
    explicit Picture(Bitmap bitmap, const Bounds& part = whole_picture)
        : bitmap(std::move(bitmap)), part(part), ink(this->bitmap, part) {}

    Bitmap bitmap;
    Bounds part;
    Ink ink;
};

/// A picture file that is about to be drawn, and the part of it that will show.
struct Sighting {
    std::shared_ptr<const ImageFile> file;
    Bounds seen = whole_picture;
};

/// The textures of pictures, texts and stills, each made when it is first drawn. One goes with what
/// it shows or, longest unused first, when there are too many.
class Textures {
public:
    /// Only a single frame that needs more can exceed it.
    static constexpr std::size_t budget = 20 << 20;

    explicit Textures(Platform& platform);

    /// Makes those that are missing, decoding them side by side: a new scene needs dozens at once.
    void prepare(const std::vector<Sighting>& pictures);
    /// Blurred by `sigma` points of the file. Of a sharp one, a texture may hold no more than the
    /// part that is `seen`, in fractions of it. Null, and logged once, when the file is damaged.
    Texture* picture(const std::shared_ptr<const ImageFile>& file, double sigma = 0,
                     Bounds seen = whole_picture);
    /// At `scale` pixels to a point, inside `margin` pixels.
    Texture& lettering(const std::shared_ptr<const TextLayout>& layout, double scale, int margin);
    Texture& still(const std::shared_ptr<const DrawList>& frame, Size pixels,
                   const std::function<void(Texture&)>& paint);
    Texture& white() { return white_; }

    /// Until this is called, every texture that was handed out stays.
    void end_frame();
    std::size_t bytes() const;

private:
    /// What a texture shows, and which of several versions of that it is.
    using Key = std::pair<const void*, double>;
    struct Entry {
        std::weak_ptr<const void> source;
        std::unique_ptr<Texture> texture;
        std::uint64_t last_used = 0;
        bool outgrown = false;
    };

    template <class T>
    Texture* find_or_make(const std::shared_ptr<const T>& source, double version, auto make);
    std::unique_ptr<Texture> upload(const ImageFile& file, std::optional<Picture> picture);
    /// Once more of a picture is `seen` than its texture holds, it is made again, whole: the
    /// picture moves.
    void keep_whole_if_outgrown(Entry& entry, Bounds& seen);
    /// Makes room for a texture of `size` to come. If one of that size goes, it is handed back.
    std::unique_ptr<Texture> keep_to_budget(Size size = {});

    Platform& platform_;
    Texture white_{Bitmap(1, 1, {255, 255, 255, 255})};
    std::map<Key, Entry> entries_;
    /// Those that a whole one replaced in this frame, which may have been drawn in it already.
    std::vector<std::unique_ptr<Texture>> replaced_;
    std::uint64_t frame_ = 1;
};

}  // namespace zarvelo
