#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/display/draw_list.hpp"
#include "platform/render/texture.hpp"

namespace zarvelo {

struct Platform;

/// A decoded picture file.
struct Picture {
    explicit Picture(Bitmap bitmap) : bitmap(std::move(bitmap)), ink(this->bitmap) {}

    Bitmap bitmap;
    Ink ink;
};

/// The textures of pictures, texts and stills, each made when it is first drawn. One goes with what
/// it shows or, longest unused first, when there are too many.
class Textures {
public:
    /// Only a single frame that needs more can exceed it.
    static constexpr std::size_t budget = 20 << 20;

    explicit Textures(Platform& platform);

    /// Makes those that are missing, decoding them side by side: a new scene needs dozens at once.
    void prepare(const std::vector<std::shared_ptr<const ImageFile>>& files);
    /// Blurred by `sigma` points of the file. Null, and logged once, when the file is damaged.
    Texture* picture(const std::shared_ptr<const ImageFile>& file, double sigma = 0);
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
    };

    template <class T>
    Texture* find_or_make(const std::shared_ptr<const T>& source, double version, auto make);
    std::unique_ptr<Texture> upload(const ImageFile& file, std::optional<Picture> picture);
    /// Makes room for a texture of `size` to come. If one of that size goes, it is handed back.
    std::unique_ptr<Texture> keep_to_budget(Size size = {});

    Platform& platform_;
    Texture white_{Bitmap(1, 1, {255, 255, 255, 255})};
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 1;
};

}  // namespace zarvelo
