/*
 * Holds the tables of sounds and expands them into the maps that playback looks names up in.
 * define_sounds turns each row into one entry or a numbered family, with the folder, file stem and
 * extension joined into a path. define_event_groups lists which of those names can be picked for
 * an event. The two are linked only by the text of the names, so a renamed or removed sound has to
 * be changed in both.
 */
#include "core/sounds_def.hpp"

#include <span>

#include <fmt/core.h>

namespace zarvelo {
namespace {

/// One sound or, with a count, the family name_01, name_02, ... A later row overrides an earlier.
struct Row {
    // The name that code asks for; in a family the number is added to it.
    std::string_view name;
    // The file's name without folder and extension. It defaults to the row's own name, so a row
    // needs it only where the two differ.
    std::string_view stem = name;
    // Zero means a single sound with no number added to its name or file.
    int count = 0;
    // Shared by the whole family; a member with another volume needs a row of its own further
    // down.
    double volume = 1;
};

// Rows are read from top to bottom, so an exception must stand below its family. "glue" first
// gives glue_01 to glue_05 at volume 1, then the row "glue_01" replaces the first at 0.5. In the
// same way bee_01 ends up with the file stem bee_01b, while bee_02 to bee_06 keep theirs.
constexpr Row effects[] = {
    {.name = "snd_generic"},
    {.name = "eye_blink"},
    {.name = "stars_particle", .stem = "success_01", .volume = 0.8},
    {.name = "success_02"},
    {.name = "success_04"},
    {.name = "success_05"},
    {.name = "new_star", .stem = "success_06", .volume = 0.8},
    {.name = "success_tooth", .stem = "success_07", .volume = 0.8},
    {.name = "bubble_speach", .volume = 0.4},
    {.name = "shelf_in"},
    {.name = "tools_on_shelf"},
    {.name = "popup_menu"},
    {.name = "star_show"},
    {.name = "mg_unlock"},
    {.name = "stars_fly"},
    {.name = "suck_tube_loop"},
    {.name = "suck_tube_in"},
    {.name = "brush_loop", .stem = "brush_loop_01"},
    {.name = "injection"},
    {.name = "air_mask"},
    {.name = "light_switch"},
    {.name = "brush_teeth_free_run", .volume = 0.5},
    {.name = "drill_teeth"},
    {.name = "tooth_pull"},
    {.name = "new_tooth"},
    {.name = "whitening_fre_run"},
    {.name = "whitening_operate"},
    {.name = "menthol_spray"},
    {.name = "tooth_monster", .stem = "tooth_monster_1"},
    {.name = "tooth_out"},
    {.name = "clamp"},
    {.name = "drill_game_object"},
    {.name = "dril_game_object_1", .stem = "dril_game_object_2"},
    {.name = "tooth_fill"},
    {.name = "rentgen_hum"},
    {.name = "rentgen_flash"},
    {.name = "rentgen_come"},
    {.name = "rtg_line_show"},
    {.name = "grab_fixer"},
    {.name = "fixer_on"},
    {.name = "color_select", .volume = 0.5},
    {.name = "rubber", .stem = "success_03", .volume = 0.5},
    {.name = "zip_tie"},
    {.name = "mixer_open"},
    {.name = "mixer_close"},
    {.name = "in_mixer"},
    {.name = "mixer_liquid"},
    {.name = "tube_fill"},
    {.name = "paste_on"},
    {.name = "tongue_scrub"},
    {.name = "flos_clean"},
    {.name = "brush_teeth_loop"},
    {.name = "wooden_shelf", .volume = 0.7},
    {.name = "mouth_water_in", .stem = "mouth_water_in_1"},
    {.name = "oral_bubbles"},
    {.name = "spit_out"},
    {.name = "spit_on_screen"},
    {.name = "fruit_shoot"},
    {.name = "bubble_blow"},
    {.name = "fruit_fall"},
    {.name = "kids_scream"},
    {.name = "find_sweet", .volume = 0.4},
    {.name = "wrong_sweet"},
    {.name = "timer_5_sec"},
    {.name = "scrub", .count = 5},
    {.name = "glue", .count = 5},
    {.name = "glue_01", .volume = 0.5},
    {.name = "fruit", .stem = "note", .count = 12, .volume = 0.5},
    {.name = "bee", .count = 6, .volume = 0.5},
    {.name = "bee_01", .stem = "bee_01b", .volume = 0.5},
    {.name = "balloon_pop", .count = 9},
};

// The b_ names, except where a row says otherwise, follow the same numbers as their s_ files:
// b_hello_03 plays s_hello_03. The exception is b_d_rnd_02, whose own row below the family points
// it at s_d_rnd_05.
constexpr Row voices[] = {
    {.name = "g_hello", .count = 8},
    {.name = "g_doc_hello", .count = 7},
    {.name = "g_win", .count = 8},
    {.name = "g_smile", .count = 6},
    {.name = "g_lose", .count = 9},
    {.name = "g_n_rnd", .count = 7},
    {.name = "g_d_rnd", .count = 3},
    {.name = "g_no", .stem = "g_no_wrong"},
    {.name = "b_hello", .stem = "s_hello", .count = 7},
    {.name = "b_doc_hello", .stem = "s_doc_hello", .count = 8},
    {.name = "b_win", .stem = "s_win", .count = 8},
    {.name = "b_smile", .stem = "s_smile", .count = 6},
    {.name = "b_lose", .stem = "s_lose", .count = 7},
    {.name = "b_n_rnd", .stem = "s_n_rnd", .count = 4},
    {.name = "b_d_rnd", .stem = "s_d_rnd", .count = 4},
    {.name = "b_d_rnd_02", .stem = "s_d_rnd_05"},
    {.name = "b_no", .stem = "s_no_wrong"},
    {.name = "blink"},
};

// Pads to two digits, so 3 gives "_03" and 12 gives "_12". Sound names, file stems and group
// members all go through here, which keeps their numbering alike.
std::string numbered(std::string_view family, int number) {
    return fmt::format("{}_{:02}", family, number);
}

// Nothing here checks that a number lies within the family's count. A name without a definition
// shows only on playing, when load_sound returns null.
std::vector<std::string> members(std::string_view family, std::initializer_list<int> numbers) {
    std::vector<std::string> names;
    for (const int number : numbers) names.push_back(numbered(family, number));
    return names;
}

}  // namespace

SoundDefinitions define_sounds(std::string_view extension) {
    SoundDefinitions definitions;
    const auto define = [&](std::string_view folder, std::span<const Row> rows) {
        for (const Row& row : rows) {
            // Joins folder, stem and extension. With ".ogg", the third member of "fruit" becomes
            // the name fruit_03 with the file "sfx/note_03.ogg" at volume 0.5.
            const auto in_file = [&](std::string_view stem) {
                return SoundDefinition{fmt::format("{}{}{}", folder, stem, extension), row.volume};
            };
            // Assigning through the index replaces an existing entry, which is what lets a later
            // row override; emplace would keep the first one.
            if (row.count == 0) definitions[std::string{row.name}] = in_file(row.stem);
            // Numbers start at 1, and a count of zero skips the loop, so each row takes just one
            // of the two paths.
            for (int number = 1; number <= row.count; ++number) {
                definitions[numbered(row.name, number)] = in_file(numbered(row.stem, number));
            }
        }
    };
    define("sfx/", effects);
    // Voices go into the same map after the effects, so a voice named like an effect would replace
    // it.
    define("sfx/animations/", voices);
    return definitions;
}

// The numbers are listed by hand and not taken from the counts, so a longer family adds no lines
// to a group. A group may borrow from another family: g_n_random_02 uses g_smile lines and
// g_d_random_03 uses g_lose lines. Overrides apply here too, so b_d_random_02 picks b_d_rnd_02 and
// plays s_d_rnd_05.
EventGroups define_event_groups() {
    return {
        {"g_hello", members("g_hello", {1, 2, 3, 4, 5, 6, 7, 8})},
        {"g_doc_hello", members("g_doc_hello", {1, 2, 3, 4, 5, 6, 7})},
        {"g_winning", members("g_win", {1, 2, 3, 4, 5, 6, 7, 8})},
        {"g_losing", members("g_lose", {1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"g_n_random_01", members("g_n_rnd", {3})},
        {"g_n_random_02", members("g_smile", {4, 1, 2, 3})},
        {"g_n_random_03", members("g_n_rnd", {1, 5})},
        {"g_n_random_04", members("g_n_rnd", {7, 5})},
        {"g_n_random_05", {"blink"}},
        {"g_d_random_01", members("g_d_rnd", {2, 3})},
        {"g_d_random_02", members("g_d_rnd", {2})},
        {"g_d_random_03", members("g_lose", {3, 4})},
        {"g_d_random_04", members("g_lose", {3, 4})},
        {"g_no", {"g_no"}},
        {"b_hello", members("b_hello", {1, 2, 3, 4, 5, 6, 7})},
        {"b_doc_hello", members("b_doc_hello", {1, 2, 3, 4, 5, 6, 7, 8})},
        {"b_winning", members("b_win", {1, 2, 3, 4, 5, 6, 7, 8})},
        {"b_losing", members("b_lose", {1, 2, 3, 4, 5, 6, 7})},
        {"b_n_random_01", members("b_n_rnd", {1, 2})},
        {"b_n_random_02", members("b_smile", {1, 2, 3, 4, 5})},
        {"b_n_random_03", members("b_n_rnd", {1, 2})},
        {"b_n_random_04", members("b_n_rnd", {1, 2})},
        {"b_n_random_05", {"blink"}},
        {"b_d_random_01", members("b_d_rnd", {1})},
        {"b_d_random_02", members("b_d_rnd", {2})},
        {"b_d_random_03", members("b_d_rnd", {4})},
        {"b_d_random_04", members("b_d_rnd", {3})},
        {"b_no", {"b_no"}},
    };
}

}  // namespace zarvelo
