#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/geometry.hpp"
#include "platform/storage/directory.hpp"

namespace zarvelo {

class Files;
class Log;
class Screen;

/// A picture that exists. Only the renderer decodes it, when it is first drawn.
struct ImageFile {
    /// The name that the game asked for, and the variant that answers to it on this screen.
    std::string name;
    std::string variant;
    Directory directory;
    /// In points.
    Size size;
};

/// The size that the start of a PNG file claims, if it is one.
std::optional<Size> png_claimed_pixels(std::string_view header);
/// The same, if the size is sane.
std::optional<Size> png_pixels(std::string_view header);

class Images {
public:
    /// No side of a picture may have more pixels: a small file can claim a huge picture.
    static constexpr unsigned max_side = 4096;

    Images(const Files& files, const Screen& screen, Log& log)
        : files_(files), screen_(screen), log_(log) {}

    /// Null, and logged once, unless `name` is a PNG file of a sane size.
    std::shared_ptr<const ImageFile> find(std::string_view name,
                                          Directory directory = Directory::resources);

private:
    std::shared_ptr<const ImageFile> probe(std::string_view name, Directory directory);

    const Files& files_;
    const Screen& screen_;
    Log& log_;
    /// Documents are not remembered: a download may replace one.
    std::map<std::string, std::shared_ptr<const ImageFile>, std::less<>> resources_;
};

}  // namespace zarvelo
