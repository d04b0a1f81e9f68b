#include "core/languages/lib_languages.hpp"

#include <cctype>

#include "core/core.hpp"
#include "core/debug_printer.hpp"

namespace zarvelo {
namespace {

DebugPrinter printer(const Core& core) {
    return {core, "LIB_LANGUAGES"};
}

std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

/// Null for an index that is undefined or disabled.
const Language* texts_of(int index) {
    const auto found = std::ranges::find(def_languages, index, &LanguageDefinition::index);
    return found == def_languages.end() ? nullptr : found->file;
}

bool matches(const LanguageDefinition& definition, const Locale& locale) {
    const auto& wanted = definition.locale_identifier ? locale.identifier : locale.language;
    return wanted && lower_case(*wanted) == lower_case(definition.code);
}

const Language& current_language(Core& core) {
    if (!core.curr_lang) utils::set_language(core);
    return *core.curr_lang;
}

std::string with_arguments(std::string_view text, const utils::TextArguments& arguments) {
    return arguments.empty() ? std::string(text) : utils::fill_in(text, arguments);
}

}  // namespace

std::string LanguageDefinition::icon() const {
    return "languages/icons/flag_" + lower_case(name_english) + ".png";
}

namespace utils {

int get_device_language(const Core& core) {
    const Settings& settings = core.morvik_settings;
    if (!settings.use_device_language) return settings.default_language;

    const Locale& locale = core.platform.device.locale;
    printer(core)("interface: {}, language: {}, identifier: {}, country: {}",
                  locale.ui_language.value_or("none"), locale.language.value_or("none"),
                  locale.identifier.value_or("none"), locale.country.value_or("none"));
    if (!locale.language) return settings.default_language;

    for (const LanguageDefinition& definition : get_active_languages(core)) {
        if (!matches(definition, locale)) continue;
        printer(core)("device language: {}", definition.name_english);
        logEvent(core, "select_content",
                 AnalyticsParameters{{"content_type", "init_language"},
                                     {"item_id", std::string(definition.name_english)}});
        return definition.index;
    }
    return settings.default_language;
}

int get_selected_language(const Core& core) {
    return core.session.language_index.value_or(core.morvik_settings.default_language);
}

bool is_language_enabled(const Core& core, std::optional<int> index) {
    return index && (index == core.morvik_settings.default_language || texts_of(*index));
}

std::vector<LanguageDefinition> get_active_languages(const Core& core) {
    std::vector<LanguageDefinition> active;
    for (const LanguageDefinition& definition : def_languages) {
        if (is_language_enabled(core, definition.index)) active.push_back(definition);
    }
    return active;
}

void set_language(Core& core, std::optional<int> index) {
    if (index && !is_language_enabled(core, index)) {
        printer(core)("WARNING: language index {} not enabled!", *index);
        index.reset();
    }
    const std::optional<int> before = core.session.language_index;
    const int stored = before ? *before : get_device_language(core);
    const int chosen = index.value_or(
        is_language_enabled(core, stored) ? stored : core.morvik_settings.default_language);

    // The default counts as enabled even if the game has no texts for it.
    core.curr_lang = texts_of(chosen) ? texts_of(chosen) : &language_eng;
    core.session.language_index = chosen;
    if (chosen != before) saveSession(core);
    if (core.lib_notification && core.lib_notification->initialized()) {
        core.lib_notification->register_notifications(Reminders::Force::yes);
    }
}

std::string get_text(Core& core, std::string_view Language::*key, const TextArguments& arguments) {
    return with_arguments(current_language(core).*key, arguments);
}

std::string get_text(Core& core, int number, Language::TextGroup Language::*group,
                     const TextArguments& arguments) {
    const Language::TextGroup& texts = current_language(core).*group;
    if (number < 1 || number > std::ssize(texts)) return {};
    return with_arguments(texts[number - 1], arguments);
}

std::string fill_in(std::string_view pattern, const TextArguments& arguments) {
    std::string text;
    auto argument = arguments.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view mark = pattern.substr(i, 2);
        if (mark == "%%") {
            text += pattern[++i];
        } else if ((mark == "%s" || mark == "%d") && argument != arguments.end()) {
            text += *argument++;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace utils
}  // namespace zarvelo
