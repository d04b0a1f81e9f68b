#pragma once

// Tools for whoever builds the game. Nothing calls them: put one where you need it.

#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"
#include "platform/lifetime.hpp"

namespace zarvelo {

class Group;
class Line;
class Node;
struct Core;
struct Touch;

/// What the aids keep between calls.
struct DebugAids : Owner {
    /// The simulated banner.
    Weak<Node> ad;
    /// The texts of the coordinate tool.
    Weak<Group> coords;
    int next_screenshot = 1;
    Handle polygon_recorder;
};

}  // namespace zarvelo

namespace zarvelo::utils {

/// Shows a stand-in for a banner, if the settings `simulateAds` and `showAds` are both true.
void simulateAds(Core& core, std::function<bool(const Touch&)> on_touch = {}, bool black = false);
void removeSimulateAds(Core& core);

/// Lines over the screen, labelled with their coordinates.
Group& grid(Core& core, double step_x = 20, double step_y = 20);
/// Outlines the content area as it would lie on its side.
Line& safe_frame(Core& core);
/// A line through a flat list x1, y1, x2, y2, ...
Line& draw_outline(Group& parent, std::span<const double> outline);

enum class ScreenshotMode { screen = 1, scene, stage };

/// A strip across the top that saves a picture among the documents when it is touched.
Node& screenshotButton(Core& core, ScreenshotMode mode = ScreenshotMode::screen);

/// In a debug build, lets `node` be dragged, and tells where it is.
void show_coords(Core& core, Node& node);

struct PolygonOptions {
    /// The points are in its coordinates, and the recording ends with it.
    Group* group = nullptr;
    Color color{1, 0, 0};
    /// Dumps the points to the log of a debug build.
    bool terminal = false;
    /// Saves them as a flat list, in the document of this name and ".json".
    std::string filename;
};

/// Begins a polygon that gets a point wherever a touch ends that no node takes.
void create_polygon(Core& core, const PolygonOptions& options = {});

/// Saves each animation of a skeleton among the documents and, with `out_file`, the skeleton
/// without them. False when something could not be read or written.
bool export_skeleton_animations(Core& core, std::string_view file, std::string_view prefix = {},
                                std::string_view out_file = {});

/// In a debug build, logs how many timers are running.
void print_timers(const Core& core);

}  // namespace zarvelo::utils
