#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/lifetime.hpp"

namespace zarvelo {

class Node;
struct Platform;

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

struct AlertAnswer {
    /// The button that was clicked, counted from 1. Absent when the back key cancelled the alert.
    std::optional<int> index;
};

/// Sent on the event bus after every alert, once its listener has had the answer.
struct AlertClosed {};

/// The device's own dialogs, above all of the game. One shows at a time, and takes every new touch
/// and every key; the others wait their turn. The game runs on behind it.
class Alerts : Owner {
public:
    using Listener = std::function<void(AlertAnswer)>;

    explicit Alerts(Platform& platform) : platform_(platform) {}

    /// An alert outlasts its owner, but its listener is then not called.
    Ticket show(const Owner& owner, Alert alert, Listener listener);
    void show(Alert alert) { show(*this, std::move(alert), {}); }

    /// Null when none shows. Its buttons are nodes of `stage.system()`, named by their labels.
    const Alert* current() const { return waiting_.empty() ? nullptr : &waiting_.front()->alert; }

private:
    struct Question : Task {
        using Task::Task;
        Alert alert;
        Listener listener;
    };

    void present();
    void close(AlertAnswer answer);

    Platform& platform_;
    std::deque<std::shared_ptr<Question>> waiting_;
    Weak<Node> view_;
};

}  // namespace zarvelo
