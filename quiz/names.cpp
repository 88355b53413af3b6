// SPDX-License-Identifier: GPL-3.0-or-later
#include "names.h"

#include "capitals.h"
#include "quiz.h"

#include <algorithm>
#include <cassert>

namespace quiz {
namespace {

struct LanguageRow {
    Language language;
    std::string_view key;
    std::string_view name;
};
constexpr std::array<LanguageRow, 4> kLanguageTable{{
    {Language::French, "fr", "Français"},
    {Language::English, "en", "English"},
    {Language::Portuguese, "pt", "Português"},
    {Language::Arabic, "ar", "العربية"},
}};

const LocalName *localName(int n, Edition edition, Language language)
{
    if (edition == Edition::Today)
        for (const LocalName &row : localNames(language, Edition::Today))
            if (row.number == n)
                return &row;
    for (const LocalName &row : localNames(language, Edition::Africa1993))
        if (row.number == n)
            return &row;
    return nullptr;
}

// The design's sentences, which the rules speak in French.
constexpr Phrases kFrench = {"&Commencer", "Re&commencer", "Le jeu est terminé.", "Fin", "essai n°",
                             "Où est le pays de ce drapeau ?", "le pays de ce drapeau ?"};

} // namespace

const Phrases &phrases(Language language)
{
    const Phrases *local = localPhrases(language);
    return local ? *local : kFrench;
}

std::string_view languageKey(Language language)
{
    return kLanguageTable[std::size_t(language)].key;
}

std::optional<Language> languageFromKey(std::string_view key)
{
    for (const LanguageRow &row : kLanguageTable)
        if (row.key == key)
            return row.language;
    return std::nullopt;
}

std::string_view languageName(Language language)
{
    return kLanguageTable[std::size_t(language)].name;
}

bool rightToLeft(Language language)
{
    return language == Language::Arabic;
}

std::string questionLine(int n, Edition edition, Language language)
{
    if (const LocalName *row = localName(n, edition, language))
        return row->question;
    // The two plural island states take "sont".
    return std::string(Quiz::plural(n) ? "Où sont " : "Où est ") + country(n, edition).question;
}

std::string_view caption(int n, Edition edition, Language language)
{
    if (const LocalName *row = localName(n, edition, language))
        return row->caption;
    return country(n, edition).caption;
}

std::string oneLineCaption(int n, Edition edition, Language language)
{
    std::string name(caption(n, edition, language));
    std::replace(name.begin(), name.end(), '\r', ' ');
    return name;
}

std::pair<int, int> labelPlace(int n, Edition edition, Language language)
{
    if (const LocalName *row = localName(n, edition, language); row && (row->labelLeft || row->labelTop))
        return {row->labelLeft, row->labelTop};
    const Country &c = country(n, edition);
    return {c.labelLeft, c.labelTop};
}

std::string_view capitalName(int n, Edition edition, Language language)
{
    if (const LocalName *row = localName(n, edition, language))
        return row->capital;
    return capitalName(n, edition);
}

std::string capitalQuestion(int n, Edition edition, Language language)
{
    if (const LocalName *row = localName(n, edition, language))
        return row->capitalQuestion;
    return std::string("Où est ") + std::string(capitalName(n, edition)) + " ?";
}

} // namespace quiz
