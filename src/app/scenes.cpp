#include "app/app.hpp"
#include "game/menu.hpp"

namespace zarvelo {

void App::define_scenes() {
    Scenes& scenes = platform_.scenes;
    scenes.define<Menu>("menu", *practice_);
}

}  // namespace zarvelo
