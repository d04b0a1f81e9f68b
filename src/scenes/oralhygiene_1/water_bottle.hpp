#pragma once

#include "scenes/oralhygiene_1/shelf_piece.hpp"

namespace zarvelo {

/// Empties itself into the open jar as soon as it is carried over it.
class WaterBottle : public ShelfPiece {
public:
    WaterBottle(Group& parent, OralHygiene1& room, Point slot);

private:
    void on_touched(const Touch& touch) override;
    void on_pick_up() override;
    void on_move() override;
    Tween way_home() override;
    void on_home() override;

    void pour();
    void drip(int number);

    Image& emptied_;
    Image& pouring_;
    Image& full_;
    bool poured_ = false;
};

}  // namespace zarvelo
