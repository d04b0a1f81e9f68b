/*
 * Keeps a list of listeners for each event type and runs every one of them under guard. An
 * exception is turned into an UnhandledError, which goes through the same lists before it falls to
 * fatal_.
 */
#include "platform/loop/events.hpp"

#include <exception>

namespace zarvelo {

Ticket Events::add(std::type_index type, const Owner& owner, Erased listener) {
    return listeners_[type].add(owner, std::move(listener));
}

bool Events::tell(Listener& listener, const void* event) {
    bool handled = false;
    // Stays false if the listener throws, so offer goes on to the next one.
    guard("event listener", [&] { handled = listener.hear(event); });
    return handled;
}

bool Events::tell_all(std::type_index type, const void* event) {
    bool handled = false;
    // The |= calls every listener, even after one has handled the event.
    listeners_[type].for_each([&](Listener& listener) { handled |= tell(listener, event); });
    return handled;
}

bool Events::ask_in_turn(std::type_index type, const void* event) {
    return listeners_[type].any_from_newest(
        [&](Listener& listener) { return tell(listener, event); });
}

void Events::report_exception(const char* activity) {
    UnhandledError error{.stack_trace = activity};
    try {
        // Rethrows what guard is catching, to learn its type; with no exception in flight this
        // would terminate the program.
        throw;
    } catch (const std::exception& exception) {
        error.message = exception.what();
    } catch (...) {
        error.message = "unknown exception";
    }

    // An error in the error listener must not be sent to it again.
    if (std::exchange(reporting_, true)) return fatal_(error);
    const bool handled = dispatch(error);
    reporting_ = false;
    if (!handled) fatal_(error);
}

void Events::sweep() {
    for (auto& [type, list] : listeners_) list.sweep();
}

std::size_t Events::listeners() const {
    std::size_t count = 0;
    for (const auto& [type, list] : listeners_) count += list.running();
    return count;
}

}  // namespace zarvelo
