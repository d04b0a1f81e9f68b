/*
 * Works out a playing time without decoding: the first page gives the sample rate, the last page
 * the number of samples, and the length is one divided by the other. A failed read becomes an
 * empty string and a failed parse a 0, and either ends as no length.
 */
#include "platform/audio/ogg.hpp"

#include <algorithm>
#include <fstream>

namespace zarvelo {
namespace {

// A page is a header that ends with a count of segments, then the size of each, then their bytes.
constexpr std::string_view page_start{"OggS\0", 5};
constexpr std::size_t samples_at = 6;
constexpr std::size_t header_size = 27;
// 27 + 255 + 65025 = 65307 bytes, so a tail of this size holds the whole last page.
constexpr std::streamoff max_page_size = header_size + 255 + std::size_t{255} * 255;

// The first page holds one segment, which describes the stream.
constexpr std::string_view vorbis_start = "\x01vorbis";
// One segment means one byte of sizes, so its content begins at 28.
constexpr std::size_t vorbis_at = header_size + 1;
// Past 7 bytes of start, 4 of version and 1 of channel count.
constexpr std::size_t rate_at = vorbis_at + 12;

std::uint64_t little_endian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        // Goes from the last byte to the first: 44 AC 00 00 gives 0xAC44, or 44100. The cast keeps
        // bytes above 127 from turning negative.
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

std::uint64_t sample_rate(std::string_view head) {
    // The size is checked first because `substr` throws when it starts past the end.
    if (head.size() < rate_at + 4 || !head.starts_with(page_start)) return 0;
    if (!head.substr(vorbis_at).starts_with(vorbis_start)) return 0;
    return little_endian(head.substr(rate_at, 4));
}

// True when the sizes in the header add up to exactly the bytes given, so a page cut short fails.
bool is_one_page(std::string_view bytes) {
    if (bytes.size() < header_size) return false;
    const std::size_t segments = static_cast<unsigned char>(bytes[header_size - 1]);
    std::size_t size = header_size + segments;
    for (const unsigned char segment : bytes.substr(header_size, segments)) size += segment;
    return size == bytes.size();
}

/// Every page counts the samples up to its own end.
std::int64_t sample_count(std::string_view tail) {
    // Searches backwards, as the marker can also turn up by chance inside a page's data. Only a
    // page that reaches the very end counts.
    for (auto at = tail.rfind(page_start); at != tail.npos;
         at = tail.substr(0, at).rfind(page_start)) {
        if (is_one_page(tail.substr(at))) {
            return static_cast<std::int64_t>(little_endian(tail.substr(at + samples_at, 8)));
        }
    }
    return 0;
}

std::string read(std::ifstream& file, std::streamoff from, std::streamoff count) {
    std::string bytes(count, '\0');
    file.seekg(from).read(bytes.data(), count);
    return file ? bytes : std::string();
}

}  // namespace

std::optional<Millis> ogg_length(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    const auto rate = sample_rate(read(file, 0, rate_at + 4));
    // Must come before the tail is read: a file that did not open has a size of -1, which is no
    // length for a buffer.
    if (rate == 0) return std::nullopt;

    const std::streamoff tail = std::min(size, max_page_size);
    const auto samples = sample_count(read(file, size - tail, tail));
    if (samples <= 0) return std::nullopt;
    // 441000 samples at 44100 a second make 10 s.
    return Seconds{static_cast<double>(samples) / static_cast<double>(rate)};
}

}  // namespace zarvelo
