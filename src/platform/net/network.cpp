/*
 * Carries web requests from the caller to a reply in the frame loop. `send` queues a request and,
 * if its address is reachable, starts a transfer; `step` then polls the transfers, asks `outcome`
 * whether each request is over, ends it and hands the reply to `deliver`. `settle` only moves
 * transfers on in real time, so their replies still wait for the next `step`.
 */
#include "platform/net/network.hpp"

#include "platform/loop/events.hpp"
#include "platform/storage/files.hpp"

namespace zarvelo {

Ticket Network::get(const Owner& owner, std::string url, OnReply on_reply) {
    return send(owner, std::move(url), std::move(on_reply));
}

Ticket Network::download(const Owner& owner, std::string url, std::string file, OnReply on_reply,
                         Check accept) {
    // Filling in the file after sending is in time, because `outcome` yields nothing until the
    // clock has moved past `sent`.
    const auto request = send(owner, std::move(url), std::move(on_reply));
    request->file = std::move(file);
    request->accept = std::move(accept);
    return request;
}

std::shared_ptr<Network::Request> Network::send(const Owner& owner, std::string url,
                                                OnReply on_reply) {
    auto request = requests_.add(owner);
    request->url = std::move(url);
    request->on_reply = std::move(on_reply);
    request->sent = clock_.now();
    if (Transfer::can_reach(request->url)) {
        if (!connections_) connections_.emplace();
        request->transfer.emplace(*connections_, request->url);
    }
    return request;
}

void Network::step() {
    // First, so that nothing more of a cancelled request goes out.
    requests_.sweep();
    if (connections_ && running() > 0) connections_->poll();
    requests_.for_each([this](Request& request) {
        auto reply = outcome(request);
        if (!reply) return;
        // Ending comes before delivery, so it holds whatever the callback does.
        request.end();
        events_.guard("reply", [&] { deliver(request, std::move(*reply)); });
    });
    requests_.sweep();
}

void Network::settle(Millis patience) {
    requests_.sweep();
    while (connections_ && running() > 0) {
        const auto start = std::chrono::steady_clock::now();
        connections_->poll();
        Millis left{};
        requests_.for_each([&](const Request& request) {
            if (!request.transfer || request.transfer->finished()) return;
            // The longest remaining patience counts: with 100 ms of patience, requests that have
            // had 100 and 30 ms leave 70.
            left = std::max(left, patience - request.awaited);
        });
        if (left <= 0ms) return;
        connections_->wait(left);
        const Millis waited = std::chrono::steady_clock::now() - start;
        requests_.for_each([&](Request& request) { request.awaited += waited; });
    }
}

std::optional<Reply> Network::outcome(Request& request) const {
    // Holds back even an immediate failure, so no callback runs in the frame of its request.
    if (request.sent == clock_.now()) return std::nullopt;
    if (!request.transfer) return Reply{.error = "Not the address of a web server"};
    // Checked before the timeout, so an answer that is already complete wins over a deadline
    // passed in the same frame.
    if (request.transfer->finished()) return request.transfer->take_reply();
    if (reached(clock_.now() - request.sent, timeout)) return Reply{.error = "Timed out"};
    return std::nullopt;
}

void Network::deliver(Request& request, Reply reply) {
    reply.url = request.url;
    // An answer turned away here still reaches the callback, with `saved` false and no error
    // added.
    if (request.file && reply.status == 200 && (!request.accept || request.accept(reply))) {
        reply.saved = files_.write(*request.file, reply.body);
        if (!reply.saved) reply.error = "Cannot write " + *request.file;
    }
    if (request.on_reply) request.on_reply(reply);
}

}  // namespace zarvelo
