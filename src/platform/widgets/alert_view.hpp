#pragma once

#include "platform/display/group.hpp"
#include "platform/widgets/alerts.hpp"

namespace zarvelo {

struct Key;

/// One alert on the display: a card over a veil.
class AlertView : public Group {
public:
    AlertView(Group& parent, const Alert& alert, Alerts::Listener answer);

private:
    /// Each of these fills `card` downwards from `top`, and gives the y at which it ended.
    double add_texts(Group& card, const Alert& alert, double top);
    double add_buttons(Group& card, const std::vector<std::string>& labels, double top);

    void key(const Key& key);

    Alerts::Listener answer_;
    bool back_down_ = false;
};

}  // namespace zarvelo
