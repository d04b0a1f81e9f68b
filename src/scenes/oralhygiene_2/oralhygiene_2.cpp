/*
 * Sets up the room: it adds the four tools, puts them and the teeth in their layers, fills in what
 * the next button needs, and then starts the entrance.
 */
#include "scenes/oralhygiene_2/oralhygiene_2.hpp"

#include "scenes/oralhygiene_2/floss.hpp"
#include "scenes/oralhygiene_2/mouthwash.hpp"
#include "scenes/oralhygiene_2/tongue_scraper.hpp"
#include "scenes/oralhygiene_2/toothbrush.hpp"

namespace zarvelo {

OralHygiene2::OralHygiene2(Group& parent, Practice& practice)
    : Surgery(parent, practice,
              {.tag = "Oralhygiene 2:", .finish_line = "ORALHYGIENE 2 FINISHED"}) {
    Tool& floss = add_tool<Floss>();
    Tool& brush = add_tool<Toothbrush>();
    Tool& scraper = add_tool<TongueScraper>();
    add_tool<Mouthwash>();
    // The mouthwash is left out, so the hints cover only the other three tools, in this order.
    hint_order = {&floss, &brush, &scraper};

    // The floss joins a jaw, and its handle must still lie over the lips.
    patient.top_tooth.to_front();
    patient.bottom_tooth.to_front();

    next_button.params.next_scene = "reception";
    next_button.params.coins = 2;
    play_entrance();
}

}  // namespace zarvelo
