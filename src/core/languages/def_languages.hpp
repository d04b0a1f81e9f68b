#pragma once

#include <string>

#include "core/languages/language.hpp"
#include "platform/geometry.hpp"

namespace zarvelo {

struct LanguageDefinition {
    /// Counted from 1, and stored in the session record.
    int index;
    std::string_view code, name_english, name;
    /// Null for a language that the game does not offer.
    const Language* file = nullptr;
    /// The code stands for a whole locale, not just for its language.
    bool locale_identifier = false;

    constexpr bool disabled() const { return file == nullptr; }
    /// The picture of its flag.
    std::string icon() const;
    static constexpr Size icon_size{22, 16};
};

inline constexpr std::array<LanguageDefinition, 27> def_languages{{
    {1, "en", "English", "English", &language_eng},
    {2, "zh", "Chinese", "简体中文"},
    {3, "fr", "French", "Français", &language_fre},
    {4, "de", "German", "Deutsch", &language_ger},
    {5, "in", "Indonesian", "Bahasa Indonesia"},
    {6, "it", "Italian", "Italiano", &language_ita},
    {7, "ko", "Korean", "한국어"},
    {8, "pl", "Polish", "Polski"},
    {9, "pt", "Portugese", "Português Brasileiro", &language_por},
    {10, "ro", "Romunian", "Română"},
    {11, "ru", "Russian", "Русский "},
    {12, "es", "Spanish", "Español", &language_spa},
    {13, "tr", "Turkish", "Türkçe"},
    {14, "uk", "Ukrainian", "Українська"},
    {15, "vi", "Vietnamese", "Tiếng Việt"},
    {16, "ja", "Japanese", "日本語"},
    {17, "ar", "Arabic", "العربية"},
    {18, "zh_TW", "Taiwan", "繁体中文", nullptr, true},
    {19, "cs", "Czech", "Čeština"},
    {20, "da", "Danish", "Dansk"},
    {21, "nl", "Dutch", "Nederlands"},
    {22, "fi", "Finnish", "Suomi"},
    {23, "hi", "Hindi", "हिन्दी"},
    {24, "ms", "Malay", "Bahasa Melayu"},
    {25, "no", "Norwegian", "Norsk"},
    {26, "sv", "Swedish", "Svenska"},
    {27, "th", "Thai", "ภาษาไทย"},
}};

}  // namespace zarvelo
