/*
 * Serves prepared answers over real HTTP or HTTPS on loopback. A pre-routing handler passes each
 * request to State::respond, which records the target, picks a rule and either sends the body or
 * acts out a fault. The test's thread adds rules and reads the log while the server's threads use
 * both, so they share one mutex. On destruction, hanging answers are released before the server is
 * stopped and its thread joined.
 */
#include "support/server.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/x509.h>

namespace zarvelo {
namespace {

// Used for binding, for the certificate's name and in host(), which have to agree for the
// certificate to fit the URL.
constexpr const char* address = "127.0.0.1";

/// Its certificate names the right host and is in date, but nobody vouches for it.
std::unique_ptr<httplib::Server> self_signed_server() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(address), -1, -1, 0);
    // The subject is its own issuer, which is what makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers all the fields above, so it has to come after they are set.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct TestServer::State {
    Answer find_answer(const std::string& target);
    void respond(const httplib::Request& request, httplib::Response& response);

    Security security;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread listener;

    // Guards `closing`, `rules` and `requests`. The other members are set before the listener
    // thread starts.
    std::mutex mutex;
    std::condition_variable on_closing;
    bool closing = false;
    std::vector<std::pair<std::string, Answer>> rules;
    std::vector<std::string> requests;
};

Answer TestServer::State::find_answer(const std::string& target) {
    const std::lock_guard lock(mutex);
    // Recorded before the search, so requests that end in a 404 are in the log too.
    requests.push_back(target);
    // Searched from the newest rule to the oldest. If "/ads" was added first and "/ads/7" later,
    // the target "/ads/7?x=1" gets the later answer; added the other way round, it would get that
    // of "/ads".
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
        if (target.find(rule->first) != std::string::npos) return rule->second;
    }
    return {.body = "Not found", .status = 404, .content_type = "text/plain"};
}

void TestServer::State::respond(const httplib::Request& request, httplib::Response& response) {
    const Answer answer = find_answer(request.target);
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    if (answer.fault == Answer::Fault::none) {
        return response.set_content(answer.body, answer.content_type);
    }
    // The provider runs after respond has returned, so it holds its own copy of the answer.
    const auto fail = [this, answer](std::size_t, std::size_t, httplib::DataSink& sink) {
        if (answer.fault == Answer::Fault::hang) {
            std::unique_lock lock(mutex);
            // The predicate covers both a wake-up without cause and a server that began closing
            // before the wait.
            on_closing.wait(lock, [this] { return closing; });
        } else {
            sink.write(answer.body.data(), answer.body.size() / 2);
        }
        // False breaks the transfer off, so the client never gets the promised length. A body of
        // 10 bytes that is cut short sends 5.
        return false;
    };
    // One byte more than the body is announced. Even an empty body thus has a length above zero,
    // and the provider something to be called for.
    response.set_content_provider(answer.body.size() + 1, answer.content_type, fail);
}

TestServer::TestServer(Security security) : state_(std::make_unique<State>()) {
    state_->security = security;
    state_->server =
        security == Security::none ? std::make_unique<httplib::Server>() : self_signed_server();
    httplib::Server& server = *state_->server;
    // An idle connection would hold up the end of the test.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The default lets two servers, and so two tests, share a port.
    server.set_socket_options([](socket_t) {});
    server.set_pre_routing_handler([this](const auto& request, auto& response) {
        state_->respond(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    // Binding happens here and not in the thread, so the port is known before anyone can ask for
    // it.
    state_->port = server.bind_to_any_port(address);
    if (state_->port < 0) throw std::runtime_error("No port on loopback");
    // The constructor returns only when the server is running, so neither a first request nor an
    // early stop() can come too soon.
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    {
        const std::lock_guard lock(state_->mutex);
        // Set under the lock, or a hanging answer could test the flag, miss the notification and
        // then sleep on.
        state_->closing = true;
    }
    // Must come before the join, which waits for the threads that answer requests, hanging ones
    // included.
    state_->on_closing.notify_all();
    state_->server->stop();
    state_->listener.join();
}

std::string TestServer::host() const {
    // The brackets matter: without them, the colon would be added to the pointer as a number.
    return address + (':' + std::to_string(state_->port));
}

std::string TestServer::url(const std::string& target) const {
    return (state_->security == Security::none ? "http://" : "https://") + host() + target;
}

void TestServer::answer(std::string part, Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->rules.emplace_back(std::move(part), std::move(answer));
}

std::vector<std::string> TestServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace zarvelo
