#pragma once

namespace zarvelo {

struct Platform;
struct Settings;

/// Keeps the layout inside the design area, and covers what lies beyond it with black bars, above
/// every scene and for the rest of the run.
void fit_design_area(Platform& platform, const Settings& settings);

}  // namespace zarvelo
