#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zarvelo {

/// What a TestServer says to one path.
struct Answer {
    enum class Fault {
        none,
        /// Sends the headers and then nothing. Set the device's `patience` to 0 for it.
        hang,
        /// Hangs up halfway through the body.
        cut_short,
    };

    std::string body;
    int status = 200;
    std::string content_type = "application/json";
    std::map<std::string, std::string> headers;
    Fault fault = Fault::none;
};

/// A real web server on loopback, on a port and threads of its own.
class TestServer {
public:
    enum class Security { none, self_signed };

    explicit TestServer(Security security = Security::none);
    ~TestServer();

    /// Such as "127.0.0.1:40123".
    std::string host() const;
    std::string url(const std::string& target) const;

    /// Answers every request whose raw target, query included, contains `part`. The latest rule
    /// that fits holds; without one the status is 404.
    void answer(std::string part, Answer answer);
    /// The targets of all requests so far, exactly as they arrived.
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zarvelo
