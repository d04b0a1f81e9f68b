/*
 * Ties the name of each scene to the class that plays it and to the one Practice that they share.
 * App::start calls this after it has built the Practice and before it goes to the menu; App::enter
 * looks scenes up by these names.
 */
#include "app/app.hpp"
#include "game/menu.hpp"
#include "game/reception/reception.hpp"
#include "minigames/minigame_1/minigame_1.hpp"
#include "minigames/minigame_2/minigame_2.hpp"
#include "minigames/minigame_3/minigame_3.hpp"
#include "scenes/dentist_1/dentist_1.hpp"
#include "scenes/dentist_2/dentist_2.hpp"
#include "scenes/oralhygiene_1/oralhygiene_1.hpp"
#include "scenes/oralhygiene_2/oralhygiene_2.hpp"
#include "scenes/orthodontist_1/orthodontist_1.hpp"
#include "scenes/orthodontist_2/orthodontist_2.hpp"
#include "scenes/orthodontist_3/orthodontist_3.hpp"

namespace zarvelo {

void App::define_scenes() {
    Scenes& scenes = platform_.scenes;
    // The optional must hold its Practice by now, as dereferencing an empty one is undefined. The
    // name also matters to go_back, which asks about exit only on "menu".
    scenes.define<Menu>("menu", *practice_);
    scenes.define<Dentist1>("dentist_1", *practice_);
    scenes.define<Dentist2>("dentist_2", *practice_);
    scenes.define<OralHygiene1>("oralhygiene_1", *practice_);
    scenes.define<OralHygiene2>("oralhygiene_2", *practice_);
    scenes.define<Orthodontist1>("orthodontist_1", *practice_);
    scenes.define<Orthodontist2>("orthodontist_2", *practice_);
    scenes.define<Orthodontist3>("orthodontist_3", *practice_);
    scenes.define<Reception>("reception", *practice_);
    scenes.define<Minigame1>("minigame_1", *practice_);
    scenes.define<Minigame2>("minigame_2", *practice_);
    scenes.define<Minigame3>("minigame_3", *practice_);
}

}  // namespace zarvelo
