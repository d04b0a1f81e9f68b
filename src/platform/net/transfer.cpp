/*
 * Performs GET requests through libcurl's multi interface. Each `Transfer` sets up an easy handle
 * and adds it to the multi handle in `Connections`, whose `poll` drives them all: `receive`
 * gathers the body meanwhile, and `finish` completes the reply. The easy handle keeps a raw
 * pointer to its `Transfer`, which therefore must stay at one address.
 */
#include "platform/net/transfer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <curl/curl.h>
#include <fmt/core.h>

namespace zarvelo {
namespace {

constexpr long max_redirects = 5;

std::string lower_case(std::string_view text) {
    std::string lower(text);
    // `std::tolower` is undefined for negative values, which a plain `char` above 0x7f may have.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string scheme_of(std::string_view url) {
    return lower_case(url.substr(0, url.find("://")));
}

/// With its port, if it has one.
std::string_view host_of(std::string_view url) {
    const auto mark = url.find("://");
    if (mark == url.npos) return {};
    url.remove_prefix(mark + 3);
    return url.substr(0, url.find_first_of("/?#"));
}

/// The servers expect values unescaped, so only what cannot stand in a request line is escaped.
std::string escape_the_unsendable(std::string_view url) {
    std::string escaped;
    for (const unsigned char c : url) {
        // Works byte by byte: a space becomes %20, and a two-byte UTF-8 character becomes two
        // escapes. A "%" passes unchanged, so existing escapes are not escaped twice.
        if (c <= ' ' || c >= 0x7f || c == '#') {
            escaped += fmt::format("%{:02X}", c);
        } else {
            escaped += static_cast<char>(c);
        }
    }
    return escaped;
}

void aim(CURL* easy, const std::string& url) {
    // libcurl copies the string, so the temporary may die after the call.
    curl_easy_setopt(easy, CURLOPT_URL, escape_the_unsendable(url).c_str());
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    // A request that began encrypted stays so, wherever it is sent on to.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR,
                     scheme_of(url) == "https" ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, max_redirects);

    const std::string_view host = host_of(url);
    // The port is cut off first, so "localhost:8080" matches too.
    if (const auto name = host.substr(0, host.find(':'));
        name == "127.0.0.1" || name == "localhost") {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
}

void avoid_stalls(CURL* easy) {
    // Otherwise hanging up waits for a name lookup to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // A folder of certificates is read one at a time, as needed; a bundle is parsed whole.
    const char* folder = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder) == CURLE_OK && folder) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    }
}

}  // namespace

Connections::Connections() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

Connections::~Connections() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void Connections::poll() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    // `count` is only a required output here. `finish` must not remove the handle from the multi
    // handle, since that would invalidate `message`.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->finish(message->data.result);
    }
}

void Connections::wait(Millis limit) {
    // Rounded up, because 0.4 ms cut down to 0 would return at once and make a waiting caller
    // spin.
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::ceil(limit.count())), nullptr);
}

bool Transfer::can_reach(std::string_view url) {
    const std::string scheme = scheme_of(url);
    return (scheme == "http" || scheme == "https") && !host_of(url).empty();
}

Transfer::Transfer(Connections& connections, const std::string& url)
    : connections_(connections), easy_(curl_easy_init()) {
    aim(easy_, url);
    avoid_stalls(easy_);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    // A handle that was not added never shows up in `poll`, so the failure is recorded here, or
    // the request would sit until its timeout.
    if (curl_multi_add_handle(connections_.multi_, easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
}

Transfer::~Transfer() {
    // libcurl wants a handle taken out of the multi handle before it is cleaned up.
    curl_multi_remove_handle(connections_.multi_, easy_);
    curl_easy_cleanup(easy_);
}

std::size_t Transfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->reply_.body;
    // Taking fewer bytes than offered makes libcurl abort with CURLE_WRITE_ERROR, which `finish`
    // reports as too large. A body of exactly the limit still passes.
    if (body.size() + count > max_body_size) return 0;
    body.append(bytes, count);
    return count;
}

void Transfer::finish(int result) {
    finished_ = true;
    if (result != CURLE_OK) {
        // Replaces the whole reply, so a partial body is dropped and the status stays 0.
        reply_ = {.error = result == CURLE_WRITE_ERROR
                               ? "The reply is too large"
                               : curl_easy_strerror(static_cast<CURLcode>(result))};
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);

    constexpr int after_the_last_redirect = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(easy_, CURLH_HEADER, after_the_last_redirect, header))) {
        // Of several headers with the same name, the last one read is kept.
        reply_.headers[lower_case(header->name)] = header->value;
    }
}

}  // namespace zarvelo
