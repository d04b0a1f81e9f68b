#pragma once

#include <memory>

#include "platform/loop/clock.hpp"
#include "platform/net/reply.hpp"

namespace zarvelo {

/// The HTTP library and its open connections. It must outlast its transfers.
class Connections {
public:
    Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    ~Connections();

    /// Moves every transfer on, as far as that takes no waiting.
    void poll();
    /// Blocks until there is something to poll, or `limit` is over.
    void wait(Millis limit);

private:
    friend class Transfer;
    void* multi_;
};

/// One GET request on the wire. Destroying it hangs up.
class Transfer {
public:
    /// A larger answer is an error.
    static constexpr std::size_t max_body_size = 8 << 20;

    Transfer(Connections& connections, const std::string& url);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// Whether `url` has the scheme http or https, and a host.
    static bool can_reach(std::string_view url);

    bool finished() const { return finished_; }
    Reply take_reply() { return std::move(reply_); }

private:
    friend class Connections;

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);
    void finish(int result);

    Connections& connections_;
    void* easy_;
    Reply reply_;
    bool finished_ = false;
};

}  // namespace zarvelo
