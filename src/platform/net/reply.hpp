#pragma once

#include <map>
#include <optional>
#include <string>

namespace zarvelo {

struct Reply {
    /// As it was asked for.
    std::string url;
    /// Why no whole answer came, or why a download could not be written.
    std::optional<std::string> error;
    /// 0 without an answer.
    int status = 0;
    /// By their names in lower case.
    std::map<std::string, std::string, std::less<>> headers;
    std::string body;
    /// Whether a download's body is now in its file.
    bool saved = false;

    /// An answer with the status "OK" or "Not Modified".
    bool ok() const { return !error && (status == 200 || status == 304); }

    /// Empty when the server named none.
    std::string content_type() const {
        const auto header = headers.find("content-type");
        return header == headers.end() ? "" : header->second;
    }
};

}  // namespace zarvelo
