// SPDX-License-Identifier: GPL-3.0-or-later
// The user's choices that outlive a run, each with the design's default when the settings say
// nothing usable about it.
#pragma once

#include "countries.h"
#include "game.h"
#include "names.h"

#include <optional>

namespace choices {

quiz::Edition edition();
void setEdition(quiz::Edition edition);

// The region the start button plays: the whole continent unless chosen.
quiz::Region region();
void setRegion(quiz::Region region);

// What the questions ask: the countries unless chosen.
quiz::QuestionKind questionKind();
void setQuestionKind(quiz::QuestionKind kind);

// How the questions are answered: on the map unless chosen.
quiz::AnswerWay answerWay();
void setAnswerWay(quiz::AnswerWay way);

// "Proposer les noms" while writing: off unless chosen.
bool suggestNames();
void setSuggestNames(bool on);

// "Répondre au clavier": off unless chosen.
bool keyboardAnswers();
void setKeyboardAnswers(bool on);

// The language chosen in "Langue"; nothing for the desktop's, the default.
std::optional<quiz::Language> language();
void setLanguage(std::optional<quiz::Language> language);

} // namespace choices
