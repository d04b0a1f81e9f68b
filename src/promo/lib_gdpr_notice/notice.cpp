/*
 * Reads a notice out of the server's reply. One with no text, more than 2000 bytes or more than 30
 * lines is refused whole, not cut short.
 */
#include "promo/lib_gdpr_notice/notice.hpp"

#include "platform/storage/json.hpp"

namespace zarvelo {
namespace {

constexpr std::size_t max_text = 2000;
constexpr std::size_t max_lines = 30;

}  // namespace

std::optional<Notice> read_notice(const Json& reply, const std::string& default_url) {
    const std::string text = json::as_text(reply, "t").value_or("");
    if (text.empty() || text.size() > max_text) return std::nullopt;

    Notice notice{.y_offset = json::as_number(reply, "y").value_or(0),
                  .privacy_url = json::text(reply, "pp").value_or(default_url),
                  .notify = json::as_number(reply, "n") > 0};
    // An empty optional compares as less than 0, so a missing time leaves the strip without a
    // timer, just as 0 does.
    if (const auto time = json::as_number(reply, "ttc"); time > 0)
        notice.close_time = Millis(*time);
    // The server writes a backslash and an "n". A real line feed needs room for its line too.
    for (const std::string& piece : my_split(text, "\\n")) {
        // The list is moved in and comes back longer, so the lines of all pieces gather in order.
        notice.lines = my_split(piece, "\n", std::move(notice.lines));
    }
    if (notice.lines.size() > max_lines) return std::nullopt;
    return notice;
}

std::vector<std::string> my_split(std::string_view text, std::string_view separator,
                                  std::vector<std::string> list) {
    // Splitting "a,,b" at "," gives "a", "" and "b". An empty separator would be found at 0 for
    // ever, so it skips the loop and the text stays whole.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        list.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    list.emplace_back(text);
    return list;
}

}  // namespace zarvelo
