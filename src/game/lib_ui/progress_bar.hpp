#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

/// A strip along the bottom edge of the screen that fills as work is done. Its parent lies at the
/// content origin.
class ProgressBar : public Object {
public:
    static constexpr double height = 6;

    ProgressBar(Group& parent, Core& core, double max, Millis time = 2000ms);

    /// The work that fills the bar, and the work done.
    double max;
    double current = 0;
    /// How long the fill takes to cross the whole bar.
    Millis time;

    Rect& background;
    /// Its x is that of its right end.
    Rect& fill;

    void increase(double amount = 1);
    void decrease(double amount = 1);
    void reset();
    bool is_finished() const { return current >= max; }

    /// Slides the fill to `current`, in the time that `amount` of work takes.
    void update(double amount = 1);
    /// Plays the fill again, from empty.
    void show();

private:
    double level() const { return max > 0 ? current / max : 0; }
    double fill_x() const { return screen().left() + screen().width() * level(); }
};

/// A room's bars, one for each tool, of which the selected one shows:
///
///     ProgressBars& progress_bars = ui.add<ProgressBars>(core);
///     ProgressBar& progress_bar_brush = progress_bars.add_bar("brush", 90, 0ms);
class ProgressBars : public Object {
public:
    ProgressBars(Group& parent, Core& core);

    /// The bar is filed as "progress_bar_" and the key.
    ProgressBar& add_bar(const std::string& key, double max, Millis time = 2000ms);

    /// Raises `bar` after `delay`. Of several calls within their delays, only the last acts.
    void set_progress_bar(ProgressBar& bar, Millis delay = {});
    /// Lowers the bars, unless the selected one is partly filled.
    void set_progress_bar(std::nullopt_t, Millis delay = {});
    const ProgressBar* selected() const { return selected_; }

    bool finished_progress_bars() const;

private:
    void raise(ProgressBar& bar);
    void lower();

    std::vector<const ProgressBar*> bars_;
    const ProgressBar* selected_ = nullptr;
};

}  // namespace zarvelo
