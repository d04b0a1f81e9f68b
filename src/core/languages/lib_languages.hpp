#pragma once

#include <optional>
#include <vector>

#include "core/languages/def_languages.hpp"

namespace zarvelo {
struct Core;
}

namespace zarvelo::utils {

/// The index of the device's language if the game speaks it, else the default one.
int get_device_language(const Core& core);
int get_selected_language(const Core& core);
bool is_language_enabled(const Core& core, std::optional<int> index);
std::vector<LanguageDefinition> get_active_languages(const Core& core);

/// Sets `curr_lang` to the language asked for if it is enabled, else to the stored one, which is at
/// first the device's. The setting `default_language` is the index of the default.
void set_language(Core& core, std::optional<int> index = std::nullopt);

using TextArguments = std::vector<std::string>;

/// A text of the current language: `get_text(core, &Language::mng_score)`.
std::string get_text(Core& core, std::string_view Language::*key,
                     const TextArguments& arguments = {});
/// A text of a group, counted from 1; empty when there is none.
std::string get_text(Core& core, int number, Language::TextGroup Language::*group,
                     const TextArguments& arguments = {});

/// Puts the arguments, in order, in place of the marks "%s" and "%d"; "%%" gives "%". A mark
/// without an argument stays as it is.
std::string fill_in(std::string_view pattern, const TextArguments& arguments);

}  // namespace zarvelo::utils
