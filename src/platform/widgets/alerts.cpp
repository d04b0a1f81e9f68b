/*
 * Queues alerts and shows the front one; closing it answers its listener and brings up the next.
 */
#include "platform/widgets/alerts.hpp"

#include "platform/platform.hpp"
#include "platform/widgets/alert_view.hpp"

namespace zarvelo {

Ticket Alerts::show(const Owner& owner, Alert alert, Listener listener) {
    const auto question = waiting_.emplace_back(std::make_shared<Question>(owner));
    question->alert = std::move(alert);
    question->listener = std::move(listener);
    present();
    return question;
}

void Alerts::present() {
    // Does nothing while an alert shows, so both show() and close() may call it freely.
    if (view_ || !current()) return;
    view_ = platform_.stage.system().add<AlertView>(*current(),
                                                    [this](AlertAnswer answer) { close(answer); });
}

void Alerts::close(AlertAnswer answer) {
    // This copy of the pointer keeps the question alive after it leaves the queue.
    const auto question = waiting_.front();
    waiting_.pop_front();
    view_->remove();
    if (!question->over() && question->listener) {
        question->end();
        platform_.events.guard("alert", [&] { question->listener(answer); });
    }
    platform_.events.dispatch(AlertClosed{});
    present();
}

}  // namespace zarvelo
