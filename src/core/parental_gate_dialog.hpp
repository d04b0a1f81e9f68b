#pragma once

#include "core/debug_printer.hpp"
#include "core/lib_object.hpp"
#include "core/parental_gate.hpp"
#include "platform/text/text.hpp"

namespace zarvelo {

/// Two numbers that add up without a carry, to a sum of two digits.
struct GateQuestion {
    int a, b;

    int sum() const { return a + b; }
};

GateQuestion draw_gate_question(Random& random);

/// The question and its keypad, over a fog that takes every touch.
class ParentalGateDialog : public Object {
public:
    ParentalGateDialog(Group& parent, Core& core, const Owner& asker, GateCallbacks callbacks);

    const GateQuestion question = draw_gate_question(random());
    /// The digits entered so far.
    const std::string& input() const { return input_text_.text(); }

private:
    Text& add_text(const std::string& key, std::string text, double size);
    void add_heading();
    void add_keypad();
    void add_key(const std::string& key, Point place);
    void add_button(const std::string& key, const ImageDefinition& image, Callback action);

    void enter(const std::string& key);
    void judge();
    void ask_again();
    void give_up();
    void close(const Callback& callback);
    bool on_key(const Key& key);

    Weak<const Owner> asker_;
    GateCallbacks callbacks_;
    DebugPrinter print_{core, "PARENTRAL_GATE"};
    /// False while an answer is judged, and after a decision.
    bool enabled_ = true;

    Group& back_ = add_layer("back");
    Group& middle_ = add_layer("middle");
    Group& front_ = add_layer("front");
    Text& text_ = add_text("text", fmt::format("{} + {} = ", question.a, question.b), 25);
    Text& input_text_ = add_text("input_text", "", 25);
};

}  // namespace zarvelo
