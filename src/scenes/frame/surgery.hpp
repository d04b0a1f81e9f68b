#pragma once

#include "core/channel_slot.hpp"
#include "game/character/character.hpp"
#include "scenes/frame/treatment_scene.hpp"

namespace zarvelo {

class Tool;

/// A room with the patient in it.
class PatientRoom : public TreatmentScene {
public:
    Character& patient;

protected:
    PatientRoom(Group& parent, Practice& practice, const RoomDefinition& definition);

private:
    void watch(Draggable* piece) override;
};

/// A room where the patient sits in the chair, behind a table of tools.
class Surgery : public PatientRoom {
public:
    Image& chair;
    Image& table;
    /// The tools share it, so that no two are heard at work together.
    ChannelSlot work_sound{*this, core};

    /// The place that is `spot.x` right of the centre, and `spot.y` above the bottom edge and its
    /// inset.
    Point shelf_spot(Point spot) const;

protected:
    Surgery(Group& parent, Practice& practice, const RoomDefinition& definition);

    /// From left to right.
    std::vector<Tool*> tools;
    /// The hint asks for the first of these that has work left.
    std::vector<Tool*> hint_order;

    /// Lays a tool on the table, after those that are there. It leaves with the next button.
    template <class T>
    T& add_tool() {
        T& tool = front.add<T>(*this);
        tools.push_back(&tool);
        next_button.params.tools.emplace_back(tool);
        return tool;
    }
    void add_lamp();

    /// The furniture comes in, then tool after tool, and the patient opens the mouth.
    void play_entrance();
    void bring_in_furniture();
    /// Brings `thing` up to where it is now, from `depth` below the bottom edge.
    Tween rise_to_shelf(Node& thing, Millis delay, double depth = 100);

    void give_hint() override;
};

}  // namespace zarvelo
