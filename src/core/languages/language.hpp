#pragma once

#include <array>
#include <string_view>

namespace zarvelo {

/// Every text that the game shows in the player's language.
struct Language {
    using TextGroup = std::array<std::string_view, 10>;

    std::string_view native_confirm, native_do_exit, native_yes, native_no;
    std::string_view mng_game_over, mng_score;
    TextGroup notifications;
};

extern const Language language_eng, language_fre, language_ger, language_ita, language_por,
    language_spa;

}  // namespace zarvelo
