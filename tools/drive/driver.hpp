#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/app.hpp"
#include "platform/host/headless.hpp"

namespace zarvelo {

/// Plays a game by written commands.
class Driver {
public:
    static constexpr const char* usage = R"(Commands (coordinates are content points):
  wait MS                     Runs that many milliseconds of frames
  down X Y, move X Y, up X Y  One touch phase, then one frame
  back                        The back key, then one frame
  away SECONDS                Suspends, moves the wall clock on, resumes
  goto SCENE                  Changes scene at once, with a fitting patient
  shot FILE                   Writes the screen as a PNG
  look                        Lists what is drawn, heard, opened and alive)";

    Driver(Headless& host, App& app) : host_(host), app_(app) {}

    /// Obeys one line, and answers with one line of JSON. A bad command changes nothing.
    std::string answer(const std::string& line);

private:
    nlohmann::json obey(const std::string& line);
    void enter(const std::string& scene);

    Headless& host_;
    App& app_;
};

}  // namespace zarvelo
