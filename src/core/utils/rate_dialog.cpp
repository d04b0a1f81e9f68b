/*
 * Decides whether a rating prompt is due, shows it and stores the answer. The database is created
 * before the stored choice is read from it. The answer comes back through a callback, which writes
 * the choice and date that the next call goes by.
 */
#include "core/utils/rate_dialog.hpp"

#include "core/core.hpp"
#include "core/database.hpp"

namespace zarvelo::utils {
namespace {

using database::RateChoice;

/// Some minutes after the very first start one prompt is due early. True just once.
bool use_first_day_prompt(Core& core, Date now) {
    const auto wait = core.morvik_settings.rate_after_first_run;
    Session& session = core.session;
    if (!wait || session.first_day_rate) return false;
    // Without a recorded first run the elapsed time counts as 0, so the early prompt is not due.
    if (now - session.first_run.value_or(now) <= *wait) return false;
    session.first_day_rate = true;
    saveSession(core);
    return true;
}

void ask(Core& core) {
    const Settings& settings = core.morvik_settings;
    const Alert prompt{
        settings.rate_dialog_title, settings.rate_dialog_message, {"Rate", "Remind me later"}};
    core.platform.alerts.show(core, prompt, [&core](AlertAnswer answer) {
        // An alert closed without an answer leaves the stored choice and date as they were.
        if (!answer.index) return;
        const bool rated = answer.index == 1;
        if (rated) core.platform.system.open_url(core.morvik_settings.ReviewURL);
        database::setRateDialog(core, rated ? RateChoice::rated : RateChoice::later,
                                core.platform.clock.date());
    });
}

}  // namespace

bool rateDialog(Core& core) {
    database::create(core);
    if (!core.showRateDialog || !core.morvik_settings.rateDialog) return false;

    const Date now = core.platform.clock.date();
    const auto [choice, date] = database::getRateDialog(core);
    const bool first_day = use_first_day_prompt(core, now);
    // With rate_after_days at 3, this holds from exactly 72 hours after the stored date. Without a
    // date it is false.
    const bool waited = date && *date + 24h * core.morvik_settings.rate_after_days <= now;
    if (choice != RateChoice::later || !(first_day || waited)) return false;
    ask(core);
    return true;
}

}  // namespace zarvelo::utils
