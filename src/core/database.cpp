/*
 * Keeps the answer to the rate prompt and the date of the last gift as numbers in one table. Each
 * setter loads the whole table, changes its own fields and saves it, so the other fields survive.
 * load prefers the copy in Core::unsaved_options, which save fills when a write fails and clears
 * when one succeeds.
 */
#include "core/database.hpp"

#include <cmath>

#include "core/core.hpp"
#include "core/load_save.hpp"

namespace zarvelo::database {
namespace {

constexpr const char* file = "options.data";
constexpr const char* rate_choice = "rate_dialog_choice";
constexpr const char* rate_date = "rate_dialog_first_show_date";
constexpr const char* gift_date = "gift_last_show_date";

load_save::Table load(const Core& core) {
    if (core.unsaved_options) return *core.unsaved_options;
    return load_save::Load(core, file).value_or(load_save::Table{});
}

/// What the file cannot take holds all the same, until it can.
void save(Core& core, load_save::Table options) {
    if (load_save::Save(core, options, file)) {
        core.unsaved_options.reset();
    } else {
        core.unsaved_options = std::move(options);
    }
}

double number_of(Date date) {
    return static_cast<double>(date.time_since_epoch().count());
}

std::optional<Date> date_in(const load_save::Table& options, std::string_view key) {
    const auto seconds = options.number(key);
    // Seconds of 1e14 or more, in either direction, count as no date, which keeps llround within
    // the range of its result.
    if (!seconds || std::abs(*seconds) >= 1e14) return std::nullopt;
    return Date{std::chrono::seconds{std::llround(*seconds)}};
}

void save_answer(Core& core, load_save::Table options, RateChoice choice, Date date) {
    options.fields[rate_choice] = static_cast<double>(choice);
    options.fields[rate_date] = number_of(date);
    save(core, std::move(options));
}

}  // namespace

void create(Core& core) {
    // save takes its table by value, so it works on a copy and can clear or replace
    // unsaved_options meanwhile.
    if (core.unsaved_options) return save(core, *core.unsaved_options);
    if (core.platform.files.exists(file)) return;
    save_answer(core, {}, RateChoice::later, core.platform.clock.date());
}

void setRateDialog(Core& core, RateChoice choice, Date date) {
    save_answer(core, load(core), choice, date);
}

RateAnswer getRateDialog(const Core& core) {
    const load_save::Table options = load(core);
    RateAnswer answer{.date = date_in(options, rate_date)};
    for (const RateChoice choice : {RateChoice::later, RateChoice::rated}) {
        // Only the exact numbers 1 and 2 are choices. For 3, 1.5 or a missing field, the choice
        // stays empty.
        if (options.number(rate_choice) == static_cast<double>(choice)) answer.choice = choice;
    }
    return answer;
}

void setGift(Core& core, Date date) {
    load_save::Table options = load(core);
    options.fields[gift_date] = number_of(date);
    save(core, std::move(options));
}

std::optional<Date> getGift(const Core& core) {
    return date_in(load(core), gift_date);
}

}  // namespace zarvelo::database
