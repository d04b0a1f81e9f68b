#pragma once

#include "platform/lifetime.hpp"
#include "platform/loop/clock.hpp"
#include "platform/net/transfer.hpp"

namespace zarvelo {

class Events;
class Files;

/// HTTP and HTTPS. Every request that is not cancelled gets exactly one reply, from the loop, in a
/// later frame than the one that sent it; one whose address has no host fails in the next. An
/// address goes out as it is, but for the bytes that no request line may hold.
class Network {
public:
    using OnReply = std::function<void(const Reply&)>;
    using Check = std::function<bool(const Reply&)>;

    /// In game time, so that a time in the background does not count.
    static constexpr Millis timeout = 30s;

    Network(Files& files, const Clock& clock, Events& events)
        : files_(files), clock_(clock), events_(events) {}

    Ticket get(const Owner& owner, std::string url, OnReply on_reply = {});
    /// Replaces the document `file` with the body of a whole answer that has the status 200 and
    /// that `accept`, if given, agrees to. Otherwise it writes nothing, and `saved` is false.
    Ticket download(const Owner& owner, std::string url, std::string file, OnReply on_reply,
                    Check accept = {});

    void step();
    /// For a host on a virtual clock: blocks until the transfers are done, or each of them has had
    /// `patience` of real time in all.
    void settle(Millis patience);
    std::size_t running() const { return requests_.running(); }

private:
    struct Request : Task {
        using Task::Task;
        std::string url;
        OnReply on_reply;
        std::optional<std::string> file;
        Check accept;
        Millis sent{};
        /// The real time that `settle` has given it.
        Millis awaited{};
        /// None when the address leads nowhere.
        std::optional<Transfer> transfer;
    };

    std::shared_ptr<Request> send(const Owner& owner, std::string url, OnReply on_reply);
    std::optional<Reply> outcome(Request& request) const;
    void deliver(Request& request, Reply reply);

    Files& files_;
    const Clock& clock_;
    Events& events_;
    /// Made by the first request that has somewhere to go.
    std::optional<Connections> connections_;
    TaskList<Request> requests_;
};

}  // namespace zarvelo
