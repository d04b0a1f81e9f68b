#include "core/utils/debug_aids.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/mathlib.hpp"
#include "core/utils.hpp"
#include "platform/storage/json.hpp"
#include "platform/text/text.hpp"

namespace zarvelo::utils {
namespace {

constexpr Color red{1, 0, 0};
constexpr double strip_height = 50;

Group& stage(Core& core) {
    return core.platform.stage.content();
}

Node& at_top(Node& strip) {
    const double top = strip.platform().screen.top();
    return placed(strip, {.x = Screen::centre.x, .y = top, .anchor_y = 0});
}

/// The multiples of `step` from `from` to `to`, a hundred at most.
std::vector<double> multiples(double step, double from, double to) {
    std::vector<double> found;
    // A step of zero would be a division by zero below, and a negative one would count the wrong
    // way, so both give no lines.
    if (step <= 0) return found;
    // Adding 0 turns a negative zero, which would be labelled "-0", into a plain one.
    for (double i = std::ceil(from / step) + 0; i * step <= to && found.size() < 100; ++i) {
        // Multiplying afresh, rather than adding up steps, keeps rounding errors from growing.
        // From -45 to 45 with a step of 20, `i` runs from -2 to 2 and gives -40, -20, 0, 20 and
        // 40.
        found.push_back(i * step);
    }
    return found;
}

void add_grid_line(Group& lines, Point from, Point to, double coordinate, double content_edge) {
    // Red marks the two edges and the middle of the content. The comparison is exact, so a mark
    // appears only where the step lands on it: with an edge of 320, a step of 20 hits 160, but a
    // step of 60 passes from 120 to 180.
    const bool marked =
        coordinate == 0 || coordinate == content_edge / 2 || coordinate == content_edge;
    lines.add<Line>(Polygon{from, to}, marked ? red : Color{.a = 0.5});
    lines.add<Text>(fmt::format("{:g}", coordinate), TextStyle{system_font_bold, 6, red})
        .set({.x = from.x + 1, .y = from.y, .anchor_x = 0, .anchor_y = 0});
}

Bitmap capture(Core& core, ScreenshotMode mode) {
    Graphics& graphics = core.platform.graphics;
    const Group* scene = core.platform.scenes.view();
    // When no scene is showing, this mode falls through to a capture of the whole screen.
    if (mode == ScreenshotMode::scene && scene) return graphics.capture(*scene);
    return mode == ScreenshotMode::stage ? graphics.capture(stage(core)) : graphics.capture();
}

void tell_coords(Core& core, const Node& node) {
    // One group of texts serves every node that can be dragged, so the old one is removed first
    // and the node touched last is the one described.
    Weak<Group>& coords = core.debug_aids.coords;
    if (coords) coords->remove();
    coords = stage(core).add<Group>();

    const auto write = [&](std::string line, double y) {
        coords->add<Text>(std::move(line), TextStyle{.size = 8, .color = red})
            .set_position({300, y});
    };
    write("id: " + node.name, 50);
    write(fmt::format("x: {:g}", node.x), 60);
    write(fmt::format("y: {:g}", node.y), 70);
}

Json to_table(const Polygon& points) {
    Json table = Json::array();
    for (const auto [x, y] : points) table.push_back({{"x", x}, {"y", y}});
    return table;
}

}  // namespace

void simulateAds(Core& core, std::function<bool(const Touch&)> on_touch, bool black) {
    // Comes before the settings are tested, so a call made after they were switched off still
    // clears the banner that is there.
    removeSimulateAds(core);
    if (!core.morvik_settings.simulateAds || !core.morvik_settings.showAds) return;

    Weak<Node>& ad = core.debug_aids.ad;
    if (black) {
        ad =
            stage(core).add<Rect>(Size{core.platform.screen.width(), strip_height}, zarvelo::black);
    } else {
        ad = stage(core).add<Image>("morvik_banner-vertical.png", Size{360, strip_height});
    }
    at_top(*ad).on_touch = std::move(on_touch);
}

void removeSimulateAds(Core& core) {
    if (core.debug_aids.ad) core.debug_aids.ad->remove();
}

Group& grid(Core& core, double step_x, double step_y) {
    const Screen& screen = core.platform.screen;
    auto& lines = stage(core).add<Group>();
    for (const double x : multiples(step_x, screen.left(), screen.right())) {
        add_grid_line(lines, {x, screen.top()}, {x, screen.bottom()}, x, Screen::content.width);
    }
    for (const double y : multiples(step_y, screen.top(), screen.bottom())) {
        add_grid_line(lines, {screen.left(), y}, {screen.right(), y}, y, Screen::content.height);
    }
    return lines;
}

Line& safe_frame(Core& core) {
    const Bounds frame = Bounds::around(Screen::centre, {480, 320});
    // The first corner is repeated at the end, because four points alone would leave the fourth
    // side open.
    const Polygon corners{frame.at(0, 0), frame.at(1, 0), frame.at(1, 1), frame.at(0, 1),
                          frame.at(0, 0)};
    return stage(core).add<Line>(corners, Color{0, 0, 1});
}

Line& draw_outline(Group& parent, std::span<const double> outline) {
    return parent.add<Line>(outline2polygon(outline));
}

Node& screenshotButton(Core& core, ScreenshotMode mode) {
    Node& strip = at_top(stage(core).add<Rect>(Size{core.platform.screen.width(), strip_height}));
    strip.alpha = 0.01;
    strip.on_touch = [&core, mode](const Touch& touch) {
        // Only the start of a touch takes a picture; later phases are declined, so one tap does
        // not save several.
        if (!touch.began()) return false;
        // The number moves on even if saving fails, so a failed "shots_android_1.jpg" is followed
        // by "shots_android_2.jpg".
        const auto name = fmt::format("shots_android_{}.jpg", core.debug_aids.next_screenshot++);
        core.platform.log.print("taking screenshot: " + name);
        if (!core.platform.graphics.save(capture(core, mode), name)) {
            core.platform.log.print("could not save " + name);
        }
        return true;
    };
    return strip;
}

void show_coords(Core& core, Node& node) {
    if (!core.morvik_settings.debug) return;
    // `grip` is where the finger sits relative to the node's position, which keeps the node from
    // jumping to the finger. Taken at x = 110 on a node at 100 it is 10, and a finger at 150 then
    // puts the node at 140. It lies behind a shared pointer because the lambda cannot change its
    // own captures, and copies of the handler must see the same value.
    node.on_touch = [&core, &node, grip = std::make_shared<Point>()](const Touch& touch) {
        // A node's position is in its parent's coordinates, so the finger is converted to those
        // before the two are compared.
        const Point finger = node.parent()->to_local(touch.position);
        if (touch.began()) {
            node.take_focus();
            *grip = finger - node.position();
        }
        if (!node.has_focus()) return false;
        if (touch.moved()) node.set_position(finger - *grip);
        tell_coords(core, node);
        if (touch.lifted()) {
            core.platform.log.print(fmt::format("coords: x = {:g}, y = {:g}", node.x, node.y));
        }
        return true;
    };
}

void create_polygon(Core& core, const PolygonOptions& options) {
    Group& parent = options.group ? *options.group : stage(core);
    auto& line = parent.add<Line>(Polygon{}, options.color);
    // `options` is captured as a copy, since the argument may be a temporary that is gone before
    // the first touch. `points` belongs to the lambda, which is `mutable` so that the list grows
    // from one touch to the next.
    core.debug_aids.polygon_recorder = core.platform.events.listen<Touch>(
        line, [&core, &line, options, points = Polygon{}](const Touch& touch) mutable {
            if (touch.phase != Touch::Phase::ended) return;
            // `emplace_back` returns the point just stored, so the list and the visible line get
            // the same one, in the coordinates of the line's parent.
            line.append(points.emplace_back(line.parent()->to_local(touch.position)));
            if (options.terminal) print_r(core, to_table(points));
            if (!options.filename.empty()) {
                // The whole list is written again after each point, so no closing step is needed:
                // after the third touch the document holds all three points.
                saveTable(core, polygon2outline(points), options.filename + ".json");
            }
        });
}

// The names come from a file; `Files` refuses any that would lead out of the documents.
bool export_skeleton_animations(Core& core, std::string_view file, std::string_view prefix,
                                std::string_view out_file) {
    auto skeleton = loadTable(core, file, Directory::resources);
    const Json* animations = skeleton ? json::object(*skeleton, "animations") : nullptr;
    // A file that cannot be loaded and a skeleton without an "animations" object both end here,
    // before anything is written.
    if (!animations) return false;

    bool saved = true;
    for (const auto& [animation, keys] : animations->items()) {
        const auto name = fmt::format("{}{}.json", prefix, animation);
        core.platform.log.print("EXPORTING ANIMATION: " + name);
        // One failure does not end the loop; the remaining animations are still saved and the
        // result is false. With the prefix "hero_", the animation "run" goes to "hero_run.json".
        saved &= saveTable(core, keys, name);
    }
    (*skeleton)["animations"] = Json::object();
    // The animations are emptied only after the loop, because `animations` points into this same
    // skeleton and would have had nothing left to export.
    if (!out_file.empty()) saved &= saveTable(core, *skeleton, out_file);
    return saved;
}

void print_timers(const Core& core) {
    if (!core.morvik_settings.debug) return;
    core.platform.log.print("-- TIMERS -----------------------------------");
    core.platform.log.print(fmt::format("timer count: {}", core.platform.timers.running()));
}

}  // namespace zarvelo::utils
