/*
 * Breaks text into lines, paragraph by paragraph, with widths measured by the caller's function.
 */
#include "platform/text/text_layout.hpp"

#include <algorithm>

#include "platform/text/utf8.hpp"

namespace zarvelo {
namespace {

/// How many bytes of `text` go on its first line: never none, so that every line makes progress.
std::size_t first_line(std::string_view text, const std::function<bool(std::string_view)>& fits) {
    std::size_t end = 0;
    while (end < text.size()) {
        // Searching from end + 1 steps over the blank found last: "ab cd" is tried as "ab", then
        // as "ab cd".
        const std::size_t word_end = std::min(text.find(' ', end + 1), text.size());
        if (!fits(text.substr(0, word_end))) break;
        end = word_end;
    }
    if (end > 0) return end;

    // Not even one word fits. The first character is taken unmeasured, however narrow the limit.
    end = utf8::next(text, 0);
    while (end < text.size() && fits(text.substr(0, utf8::next(text, end)))) {
        end = utf8::next(text, end);
    }
    return end;
}

}  // namespace

std::vector<std::string> break_lines(std::string_view text, std::optional<double> limit,
                                     const std::function<double(std::string_view)>& width_of) {
    const auto fits = [&](std::string_view line) { return width_of(line) <= *limit; };
    std::vector<std::string> lines;
    // With `<=`, "a\n" gives "a" and an empty line, and empty text gives one empty line.
    for (std::size_t start = 0; start <= text.size();) {
        std::string_view paragraph = text.substr(start, text.find('\n', start) - start);
        start += paragraph.size() + 1;
        do {
            const std::size_t length =
                limit && !paragraph.empty() ? first_line(paragraph, fits) : paragraph.size();
            lines.emplace_back(paragraph.substr(0, length));
            // Blanks at a break are dropped, so the next line starts with a word.
            paragraph.remove_prefix(
                std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
        } while (!paragraph.empty());
    }
    return lines;
}

}  // namespace zarvelo
