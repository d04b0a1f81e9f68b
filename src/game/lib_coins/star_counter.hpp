#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

class Emitter;
class StarStore;
class Text;
struct Practice;

/// How a star comes to the counter.
struct StarFlight {
    /// Where it pops up.
    double x = Screen::content.width * 0.5, y = Screen::content.height * 0.7;
    Millis collect_time{500};
};

/// The pill at the top of a scene that shows the stars. Its parent lies at the content origin.
class StarCounter : public Object {
public:
    StarCounter(Group& parent, Practice& practice);

    Practice& practice;
    /// The pill.
    Group& counter = add_group("counter");
    /// Where flying stars land.
    const double collect_x, collect_y;

    /// Shows the store's count.
    void update();

    /// Gives the stars at once, and flies one in, which the patient's eyes follow. Its trail shows
    /// in `group` if there is one. Returns how long the show takes.
    Millis add_coins(int count = 1, const StarFlight& flight = {}, Group* group = nullptr);
    /// Flies a star in from inside `group`, and gives the stars when it lands.
    Millis gift_coins(int count, Group& group, const StarFlight& flight = {});
    /// Takes the stars at once, and lets them fall out of the pill.
    void take_coins(int count = 1);
    /// The same, for something still to come (`StarStore::take_deposit`).
    void take_deposit(int count);

    /// Slides the counter to the left by its width, or back.
    void show(bool shown = true);
    bool is_hidden() const { return is_hidden_; }
    void update_effect();

private:
    void on_destroy() override;
    Image& pop_star(const std::string& key, Group& parent, const StarFlight& flight);
    void land(Image& star);
    /// Shows the count, and lets `count` stars fall out of the pill.
    void spill(int count);

    StarStore& store_;
    Image& left_;
    Image& icon_;
    Image& middle_;
    Image& right_;
    Text& coins_;
    Emitter& spent_stars_;
    bool is_hidden_ = false;
};

}  // namespace zarvelo
