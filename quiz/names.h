// SPDX-License-Identifier: GPL-3.0-or-later
// The countries' names in each language the quiz speaks: the question line and the map caption.
// French is the design's language and its table (countries.h) is the source; the others are
// tables of their own, written from CLDR by tools/namesgen, since each has its own grammar.
#pragma once

#include "countries.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace quiz {

enum class Language { French, English, Portuguese, Arabic };
constexpr std::array<Language, 4> kLanguages{Language::French, Language::English,
                                             Language::Portuguese, Language::Arabic};

// A language's code in files that outlive a run and in locale names ("fr", "en"...), and back;
// nothing for a code that is none.
std::string_view languageKey(Language language);
std::optional<Language> languageFromKey(std::string_view key);
// Its own name, in itself ("Français", "العربية").
std::string_view languageName(Language language);
bool rightToLeft(Language language);

struct LocalName {
    int number;
    const char *question; // UTF-8, the whole line: "Where is Niger?"
    const char *caption;  // UTF-8, lines separated by '\r'
    int labelLeft = 0, labelTop = 0; // a place of its own for the label; (0, 0): the French one
    const char *capital = "";         // its capital's name, as the map's label writes it
    const char *capitalQuestion = ""; // the whole line that asks for it: "Where is Cairo?"
};

// The rules' own sentences in a language.
struct Phrases {
    const char *start, *restart; // the start button, before the first game and after
    const char *over;            // the question line once the game is over
    const char *end;             // the country's line then
    const char *gameCount;       // before the game's number
    const char *flagQuestion;    // the question line that asks for a flag's country
    const char *flagText;        // the country's line then
};

// The rows of a language's table: the design's edition whole, or today's rows that differ
// from it. Empty for French, whose rows are the country table's.
std::span<const LocalName> localNames(Language language, Edition edition);
// The sentences of a language's table; nothing for French, whose sentences are the rules' own.
const Phrases *localPhrases(Language language);
const Phrases &phrases(Language language);
// The flags' descriptions of a language's table, in country-number order; empty for French,
// whose descriptions are the flag table's (flags.h).
std::span<const char *const> localFlagDescriptions(Language language);

// Country n's question line ("Où est le Niger ?", "Où sont les Comores ?", "Where is Niger?")
// and caption in a language.
std::string questionLine(int n, Edition edition, Language language);
std::string_view caption(int n, Edition edition, Language language);
// The caption on one line, as a list or a sentence writes the name ("République centrafricaine").
std::string oneLineCaption(int n, Edition edition, Language language);
// Where its label's top-left corner lies: the French place unless the language needs its own.
std::pair<int, int> labelPlace(int n, Edition edition, Language language);
// Its capital's name and the line that asks for it ("Où est Niamey ?", "Where is Niamey?").
std::string_view capitalName(int n, Edition edition, Language language);
std::string capitalQuestion(int n, Edition edition, Language language);

} // namespace quiz
