#include "platform/render/textures.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>

#include <malloc.h>

#include "platform/platform.hpp"
#include "platform/render/codec.hpp"

namespace zarvelo {
namespace {

/// Each holds a whole bitmap, so more of them would cost memory for little gain.
constexpr std::size_t decoders = 4;
constexpr std::uint64_t frames_between_trims = 60;

/// Keeping only what shows of a picture saves at least this much of it, or is not worth it: when
/// more comes into view, all of it is decoded again.
constexpr double least_saving = 0.1;
/// Filtering reads this many pixels around those that show.
constexpr double filter_reach = 2;

/// The whole pixels within reach of the part that is `seen`, which is in fractions of the bitmap.
Bounds pixels_around(const Bitmap& bitmap, const Bounds& seen) {
    const Bounds all{0, 0, 1.0 * bitmap.width, 1.0 * bitmap.height};
    return Bounds{std::floor(seen.left * all.right) - filter_reach,
                  std::floor(seen.top * all.bottom) - filter_reach,
                  std::ceil(seen.right * all.right) + filter_reach,
                  std::ceil(seen.bottom * all.bottom) + filter_reach}
        .overlap(all);
}

/// Safe on any thread. It also finds the ink, which reads every pixel once more.
std::optional<Picture> decode(const Files& files, const ImageFile& file, const Bounds& seen) {
    auto bitmap = decode_png(files.read(file.variant, file.directory).value_or(""));
    if (!bitmap) return std::nullopt;
    const Size size{1.0 * bitmap->width, 1.0 * bitmap->height};
    const Bounds kept = pixels_around(*bitmap, seen);
    if (kept.empty() ||
        kept.width() * kept.height() > (1 - least_saving) * size.width * size.height)
        return Picture(*std::move(bitmap));
    return Picture(bitmap->cropped(kept), {kept.left / size.width, kept.top / size.height,
                                           kept.right / size.width, kept.bottom / size.height});
}

/// Small pictures leave holes in the heap.
void give_back_holes() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Textures::Textures(Platform& platform) : platform_(platform) {}

template <class T>
Texture* Textures::find_or_make(const std::shared_ptr<const T>& source, double version, auto make) {
    Entry& entry = entries_[{source.get(), version}];
    entry.last_used = frame_;
    if (entry.source.expired()) entry = {source, make(), frame_};
    return entry.texture.get();
}

void Textures::keep_whole_if_outgrown(Entry& entry, Bounds& seen) {
    if (entry.texture && !entry.texture->part().contains(seen)) {
        replaced_.push_back(std::move(entry.texture));
        entry.source.reset();
        entry.outgrown = true;
    }
    if (entry.outgrown) seen = whole_picture;
}

Texture* Textures::picture(const std::shared_ptr<const ImageFile>& file, double sigma,
                           Bounds seen) {
    // In half points, so that a picture that grows is not blurred anew in every frame.
    const double longest = std::max(file->size.width, file->size.height);
    sigma = sigma > 0 ? std::round(2 * std::min(sigma, longest)) / 2 : 0;
    // A blur brings in what lies beyond.
    if (sigma > 0) seen = whole_picture;
    keep_whole_if_outgrown(entries_[{file.get(), sigma}], seen);

    return find_or_make(file, sigma, [&] {
        auto picture = decode(platform_.files, *file, seen);
        if (picture && sigma > 0) {
            picture =
                Picture(picture->bitmap.blurred(sigma * picture->bitmap.width / file->size.width));
        }
        return upload(*file, std::move(picture));
    });
}

void Textures::prepare(const std::vector<Sighting>& pictures) {
    std::vector<Sighting> missing;
    for (Sighting picture : pictures) {
        Entry& entry = entries_[{picture.file.get(), 0}];
        const bool is_repeat = std::exchange(entry.last_used, frame_) == frame_;
        keep_whole_if_outgrown(entry, picture.seen);
        if (is_repeat) {
            // As much is kept as all of its places show.
            const auto pending = std::ranges::find(missing, picture.file, &Sighting::file);
            if (pending != missing.end()) pending->seen.include(picture.seen);
        } else if (entry.source.expired()) {
            missing.push_back(picture);
        }
    }
    std::deque<std::future<std::optional<Picture>>> decoding;
    auto next = missing.begin();
    for (const auto& [file, seen] : missing) {
        for (; next != missing.end() && decoding.size() < decoders; ++next) {
            decoding.push_back(std::async(std::launch::async, decode, std::cref(platform_.files),
                                          std::cref(*next->file), next->seen));
        }
        find_or_make(file, 0, [&] { return upload(*file, decoding.front().get()); });
        decoding.pop_front();
    }
}

std::unique_ptr<Texture> Textures::upload(const ImageFile& file, std::optional<Picture> picture) {
    if (!picture) {
        platform_.log.missing_asset(file.name);
        return nullptr;
    }
    while (std::max(picture->bitmap.width, picture->bitmap.height) > Texture::max_side()) {
        picture = Picture(picture->bitmap.halved(), picture->part);
    }
    const Bitmap& bitmap = picture->bitmap;
    // The memory of an old one comes much quicker from the driver than new memory from the system.
    auto texture = keep_to_budget({1.0 * bitmap.width, 1.0 * bitmap.height});
    if (!texture) return std::make_unique<Texture>(bitmap, std::move(picture->ink), picture->part);
    texture->refill(bitmap, std::move(picture->ink), picture->part);
    return texture;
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
    replaced_.clear();
    std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
    keep_to_budget();
    if (frame_ % frames_between_trims == 0) give_back_holes();
    ++frame_;
}

std::unique_ptr<Texture> Textures::keep_to_budget(Size size) {
    const auto bytes_to_come = static_cast<std::size_t>(size.width * size.height) * sizeof(Pixel);
    std::unique_ptr<Texture> same_size;
    while (bytes() + bytes_to_come > budget) {
        const auto oldest = std::ranges::min_element(
            entries_, {}, [](const auto& item) { return item.second.last_used; });
        if (oldest->second.last_used == frame_) break;
        auto& texture = oldest->second.texture;
        if (!same_size && texture && texture->size() == size) same_size = std::move(texture);
        entries_.erase(oldest);
    }
    return same_size;
}

std::size_t Textures::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_) total += entry.texture ? entry.texture->bytes() : 0;
    return total;
}

}  // namespace zarvelo
