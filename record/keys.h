// SPDX-License-Identifier: GPL-3.0-or-later
// The words the record stores for what a game was, how its answers were given and how each
// ended ("1993-2011", "full", "pays", "click", "right"...), the same on the class server, and back; the box from which a
// country counts as learnt, and the local time its review is due by. One table each, for the
// record and whoever reads its rows.
#pragma once

#include "game.h"
#include "schedule.h"

#include <QString>

#include <optional>

namespace record {

QString editionText(quiz::Edition edition);
QString kindText(quiz::GameKind kind);
QString questionText(quiz::QuestionKind kind);
QString answerText(quiz::AnswerWay way);
QString outcomeText(quiz::Outcome outcome);

// Nothing for a word that is none of ours (a row from elsewhere).
std::optional<quiz::Edition> editionFrom(const QString &text);
std::optional<quiz::GameKind> kindFrom(const QString &text);
std::optional<quiz::QuestionKind> questionFrom(const QString &text);
std::optional<quiz::AnswerWay> answerFrom(const QString &text);
std::optional<quiz::Outcome> outcomeFrom(const QString &text);

// The same, where a row of the record's own must be read as something.
quiz::Edition editionOf(const QString &text);
quiz::GameKind kindOf(const QString &text);
quiz::QuestionKind questionOf(const QString &text);
quiz::AnswerWay answerOf(const QString &text);
quiz::Outcome outcomeOf(const QString &text);

// A country in this box or a higher one is learnt (unless it is due again).
constexpr int kLearntBox = 4;
constexpr bool isLearnt(int box)
{
    return box >= kLearntBox;
}

// A time stored (ms since 1970, UTC) as the review counts its days: on this machine's clock.
quiz::review::LocalTime localTime(qint64 msSinceEpoch);

} // namespace record
