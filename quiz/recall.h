// SPDX-License-Identifier: GPL-3.0-or-later
// Recall: the player names what the map shows instead of finding it. How a written answer is
// judged, the four names offered to choose from, each country's neighbours and the sentence that
// describes a marked country to someone who cannot see the map.
#pragma once

#include "countries.h"
#include "game.h"
#include "names.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::recall {

enum class Verdict {
    Wrong,              // names nothing, or another country (or capital)
    Right,              // a name in use in the language shown, written as it is written
    RightSpelling,      // right with one slip: the name's spelling is to be shown
    RightOtherLanguage, // right, in another of our languages: the shown language's name beside it
};

struct Judgement {
    Verdict verdict = Verdict::Wrong;
    int named = 0;     // the country whose name (or capital) was written; 0 for none
    std::string shown; // UTF-8: the name as the language shown writes it, for the last two verdicts
};

// What was written for country n: its name (Countries, Flags) or its capital's (Capitals), in
// the edition and the language shown. Case, accents, hyphens, apostrophes, spaces and articles
// do not count; every name in use counts, and the names in our other languages; one slip in a
// name of six letters or more counts as right with the spelling shown.
Judgement judge(std::string_view written, int n, QuestionKind kind, Edition edition, Language language);

// The names a writer may pick from ("Proposer les noms"): one per country of the edition, as the
// language shown writes it, in its alphabetical order.
std::vector<std::string> suggestions(QuestionKind kind, Edition edition, Language language);

// The four countries offered for country n, n among them at a place drawn from seed: the other
// three near it (its neighbours first, then its region), all taken from pool (the game's
// countries, n included) where it has enough, else from the edition.
std::array<int, 4> fourChoices(int n, Edition edition, const std::vector<int> &pool, std::uint64_t seed);
// The name one of those four buttons reads (the country's, or its capital's).
std::string choiceName(int n, QuestionKind kind, Edition edition, Language language);

// Country n's neighbours by land in the edition, in number order; none for an island state.
std::span<const int> neighbours(int n, Edition edition);

// The marked country told without its name, in a language: its region and its neighbours ("Un
// pays d'Afrique de l'Ouest, voisin de l'Algérie, de la Libye…"), named around it clockwise from
// the north-west as the dots lie; an island state by its ocean and the nearest coast.
std::string describe(int n, Edition edition, Language language);

} // namespace quiz::recall
