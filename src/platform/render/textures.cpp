#include "platform/render/textures.hpp"

#include <algorithm>
#include <cmath>

#include "platform/platform.hpp"
#include "platform/render/codec.hpp"

namespace zarvelo {

template <class T>
Texture* Textures::find_or_make(const std::shared_ptr<const T>& source, double version, auto make) {
    Entry& entry = entries_[{source.get(), version}];
    if (entry.source.expired()) entry = {source, make()};
    entry.last_used = frame_;
    return entry.texture.get();
}

Texture* Textures::picture(const std::shared_ptr<const ImageFile>& file, double sigma) {
    // In half points, so that a picture that grows is not blurred anew in every frame.
    const double longest = std::max(file->size.width, file->size.height);
    sigma = sigma > 0 ? std::round(2 * std::min(sigma, longest)) / 2 : 0;

    return find_or_make(file, sigma, [&]() -> std::unique_ptr<Texture> {
        auto bitmap = decode_png(platform_.files.read(file->variant, file->directory).value_or(""));
        if (!bitmap) {
            platform_.log.missing_asset(file->name);
            return nullptr;
        }
        if (sigma > 0) bitmap = bitmap->blurred(sigma * bitmap->width / file->size.width);
        while (std::max(bitmap->width, bitmap->height) > Texture::max_side()) {
            bitmap = bitmap->halved();
        }
        return std::make_unique<Texture>(*bitmap);
    });
}

Texture& Textures::lettering(const std::shared_ptr<const TextLayout>& layout, double scale,
                             int margin) {
    return *find_or_make(layout, scale, [&] {
        const Coverage ink = platform_.fonts.ink(*layout, scale, margin);
        Bitmap bitmap(ink.width, ink.height);
        std::ranges::transform(ink.values, bitmap.pixels.begin(), [](std::uint8_t v) {
            return Pixel{v, v, v, v};
        });
        return std::make_unique<Texture>(bitmap);
    });
}

Texture& Textures::still(const std::shared_ptr<const DrawList>& frame, Size pixels,
                         const std::function<void(Texture&)>& paint) {
    return *find_or_make(frame, pixels.width, [&] {
        auto texture = std::make_unique<Texture>(pixels);
        paint(*texture);
        return texture;
    });
}

void Textures::end_frame() {
    std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
    while (bytes() > budget) {
        const auto oldest = std::ranges::min_element(
            entries_, {}, [](const auto& item) { return item.second.last_used; });
        if (oldest->second.last_used == frame_) break;
        entries_.erase(oldest);
    }
    ++frame_;
}

std::size_t Textures::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_) total += entry.texture ? entry.texture->bytes() : 0;
    return total;
}

}  // namespace zarvelo
