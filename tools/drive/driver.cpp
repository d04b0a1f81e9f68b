/*
 * Translates one line of text into one call on the host or the app, and reports the outcome as
 * JSON. Words splits the line and checks it, obey() acts on it, and answer() adds the game's state
 * whether or not the command was accepted.
 */
#include "drive/driver.hpp"

#include <sstream>

#include <nlohmann/json.hpp>

#include "drive/look.hpp"

namespace zarvelo {
namespace {

using nlohmann::json;

// The one exception that answer() turns into a reply. Others pass through to the caller.
struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A command's line. Each reader takes all that follows the verb, or throws.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) { stream_ >> verb; }

    void nothing() {
        if (std::string extra; stream_ >> extra) throw BadCommand("unexpected " + extra);
    }
    // Braces evaluate from left to right, so the first number read is x.
    Point point() {
        const Point point{number(), number()};
        nothing();
        return point;
    }
    double amount() {
        const double amount = number();
        nothing();
        if (amount < 0) throw BadCommand("time does not run backwards");
        return amount;
    }
    // Takes the rest of the line, so names may contain spaces. The trailing "\r" of a Windows line
    // ending is cut off too.
    std::string text() {
        std::string text;
        if (!std::getline(stream_ >> std::ws, text)) throw BadCommand(verb + " needs a name");
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }

    std::string verb;

private:
    // Stops at the first character that is no part of a number: "wait 5ms" reads 5, and nothing()
    // then refuses "ms".
    double number() {
        constexpr double limit = 1e10;
        double value = 0;
        if (!(stream_ >> value) || std::abs(value) > limit)
            throw BadCommand(verb + " needs a number");
        return value;
    }

    std::istringstream stream_;
};

}  // namespace

std::string Driver::answer(const std::string& line) {
    json answer;
    try {
        answer = obey(line);
    } catch (const BadCommand& bad) {
        // Here `answer` is still null, and the first key makes it an object.
        answer["error"] = bad.what();
    }
    const Platform& platform = host_.platform;
    answer["scene"] = platform.scenes.current_name();
    answer["errors"] = host_.errors();
    answer["missing"] = platform.log.missing_assets();
    if (platform.exit_status) answer["exit"] = *platform.exit_status;
    // An indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, where the default
    // would throw.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Arguments are read to the end of the line before the host is called, so a malformed command
// throws before it has any effect.
json Driver::obey(const std::string& line) {
    Words words(line);
    const std::string& verb = words.verb;
    if (verb == "wait") {
        host_.wait(Millis{words.amount()});
    } else if (verb == "down") {
        host_.down(words.point());
    } else if (verb == "move") {
        host_.move(words.point());
    } else if (verb == "up") {
        host_.up(words.point());
    } else if (verb == "back") {
        words.nothing();
        host_.back();
    } else if (verb == "away") {
        // Rounds to whole seconds, and halves to the even one: 2.5 becomes 2, and 3.5 becomes 4.
        host_.away(std::chrono::round<std::chrono::seconds>(Seconds{words.amount()}));
    } else if (verb == "goto") {
        enter(words.text());
    } else if (verb == "shot") {
        const std::string file = words.text();
        if (!host_.shot(file)) throw BadCommand("cannot write " + file);
    } else if (verb == "look") {
        words.nothing();
        return look(host_);
    } else {
        throw BadCommand("no command is called '" + verb + "'");
    }
    return json::object();
}

void Driver::enter(const std::string& scene) {
    if (host_.platform.exit_status) throw BadCommand("the game has exited");
    // A scene that fails to build is an unhandled error, as it is when the game goes there itself.
    bool exists = true;
    // `exists` starts out true, so a scene that throws while it is built is not reported as an
    // unknown name.
    host_.platform.events.guard("goto", [&] { exists = app_.enter(scene); });
    if (!exists) throw BadCommand("no scene is called " + scene);
}

}  // namespace zarvelo
