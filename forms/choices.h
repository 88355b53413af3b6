// SPDX-License-Identifier: GPL-3.0-or-later
// The user's choices that outlive a run, each with the design's default when the settings say
// nothing usable about it.
#pragma once

#include "countries.h"
#include "game.h"

namespace choices {

quiz::Edition edition();
void setEdition(quiz::Edition edition);

// The region the start button plays: the whole continent unless chosen.
quiz::Region region();
void setRegion(quiz::Region region);

// What the questions ask: the countries unless chosen.
quiz::QuestionKind questionKind();
void setQuestionKind(quiz::QuestionKind kind);

// "Répondre au clavier": off unless chosen.
bool keyboardAnswers();
void setKeyboardAnswers(bool on);

} // namespace choices
