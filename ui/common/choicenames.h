// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the player's choices as the popup menu gives them, in the language shown: for
// the menus themselves and for every window and page that names an edition, a region or a kind.
#pragma once

#include "countries.h"
#include "game.h"

#include <QString>

namespace choicenames {

// "Afrique de 1993 à 2011 (53 pays)"
QString edition(quiz::Edition edition);
// "Afrique de l'Ouest", without its count
QString region(quiz::Region region);
// "Les capitales"
QString questionKind(quiz::QuestionKind kind);
// "En écrivant le nom"
QString answerWay(quiz::AnswerWay way);

} // namespace choicenames
