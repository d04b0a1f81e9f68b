#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "platform/lifetime.hpp"
#include "platform/loop/clock.hpp"

namespace zarvelo {

/// Sent once in every step of the loop, after the timers and tweens.
struct Frame {
    Millis time;
};

struct SystemEvent {
    enum class Type { start, suspend, resume, exit };
    Type type;
};

/// An exception left a handler. Unless a listener answers true, the game exits.
struct UnhandledError {
    std::string message;
    /// What the loop was doing, such as "timer".
    std::string stack_trace;
};

/// The event bus. An event is any struct, and its type is its name.
class Events {
public:
    /// `fatal` gets the errors that no listener handled.
    explicit Events(std::function<void(const UnhandledError&)> fatal) : fatal_(std::move(fatal)) {}

    /// The listener may return a bool: whether it handled the event.
    template <class Event, std::invocable<const Event&> Function>
    Ticket listen(const Owner& owner, Function listener) {
        auto erased = [listener = std::move(listener)](const void* event) mutable {
            if constexpr (std::is_void_v<std::invoke_result_t<Function&, const Event&>>) {
                listener(*static_cast<const Event*>(event));
                return false;
            } else {
                return listener(*static_cast<const Event*>(event));
            }
        };
        return add(typeid(Event), owner, std::move(erased));
    }

    /// Tells every listener, oldest first. True when one of them handled it.
    template <class Event>
    bool dispatch(const Event& event) {
        return tell_all(typeid(Event), &event);
    }

    /// Asks the listeners, newest first, until one handles it: the topmost overlay gets the key.
    template <class Event>
    bool offer(const Event& event) {
        return ask_in_turn(typeid(Event), &event);
    }

    /// Runs the game's code on behalf of the loop: an exception becomes an UnhandledError.
    void guard(const char* activity, std::invocable auto&& handler) {
        try {
            handler();
        } catch (...) {
            report_exception(activity);
        }
    }

    void sweep();
    std::size_t listeners() const;

private:
    using Erased = std::function<bool(const void* event)>;

    struct Listener : Task {
        Listener(const Owner& owner, Erased hear) : Task(owner), hear(std::move(hear)) {}
        Erased hear;
    };

    Ticket add(std::type_index type, const Owner& owner, Erased listener);
    bool tell(Listener& listener, const void* event);
    bool tell_all(std::type_index type, const void* event);
    bool ask_in_turn(std::type_index type, const void* event);
    void report_exception(const char* activity);

    std::map<std::type_index, TaskList<Listener>> listeners_;
    std::function<void(const UnhandledError&)> fatal_;
    bool reporting_ = false;
};

}  // namespace zarvelo
