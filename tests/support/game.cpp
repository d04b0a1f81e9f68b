#include "support/game.hpp"

namespace zarvelo {
namespace {

Settings settings_for(const GameSetup& options, const Platform& platform) {
    Settings settings = make_settings(options.build, platform);
    if (options.adjust) options.adjust(settings);
    return settings;
}

App& started(App& app) {
    app.start();
    return app;
}

}  // namespace

TestGame::TestGame(const GameSetup& options)
    : TestDevice(options.setup),
      app(platform, settings_for(options, platform)),
      core(started(app).core()),
      practice(app.practice()) {
    EXPECT_TRUE(reaches("menu"));
}

void TestGame::enter(const std::string& scene) {
    if (!app.enter(scene)) throw std::invalid_argument("no scene is called " + scene);
}

bool TestGame::reaches(std::string_view scene, Millis limit) {
    return wait_until([&] { return scene_name() == scene && !platform.scenes.changing(); }, limit);
}

void TestGame::answer(std::string_view label) {
    const Node* button = platform.stage.system().find(label);
    if (!button) throw std::invalid_argument("no alert offers " + std::string(label));
    tap(*button);
}

Node& TestGame::existing(std::string_view name) {
    Node* found = find(name);
    if (!found) throw std::invalid_argument("no node is called " + std::string(name));
    return *found;
}

void PrintTo(const Live& live, std::ostream* out) {
    *out << live.nodes << " nodes, " << live.timers << " timers, " << live.tweens << " tweens, "
         << live.listeners << " listeners, " << live.bodies << " bodies, " << live.channels
         << " channels";
}

}  // namespace zarvelo
