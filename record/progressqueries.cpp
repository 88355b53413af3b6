// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress window and the review read of the record.
#include "record.h"

#include "keys.h"
#include "schedule.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

#include <map>

namespace record {

// Reads the review, games and totals tables for the progress window and the review. The table
// reads call settle() first and only then ask recording(), giving an empty result when no file is
// open. progress() lays the stored boxes over the edition's list of countries and works out each
// level, and due() filters what it returns. lastGames() goes through games(), which turns rows
// into summaries.
QString levelName(Level level)
{
    switch (level) {
    case Level::NeverAsked: return QCoreApplication::translate("Record", "jamais demandé");
    case Level::ToReview: return QCoreApplication::translate("Record", "à revoir");
    case Level::InProgress: return QCoreApplication::translate("Record", "en cours");
    case Level::Known: return QCoreApplication::translate("Record", "acquis");
    }
    return {};
}

QList<CountryProgress> Record::progress(quiz::Edition edition, qint64 now, quiz::QuestionKind question, quiz::AnswerWay way)
{
    QList<CountryProgress> rows;
    settle();
    if (!recording())
        return rows;
    // One entry per country of the edition, so a country without a row still comes out, in box 0.
    // The map also puts the result in order of country number.
    std::map<int, CountryProgress> by;
    for (int n : quiz::editionCountries(edition))
        by[n].country = n;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT country, box, last, asked, rights FROM review WHERE edition = ? AND question = ? AND answer = ?"));
    q.addBindValue(editionText(edition));
    q.addBindValue(questionText(question));
    q.addBindValue(answerText(way));
    const quiz::review::LocalTime today = localTime(now);
    if (q.exec()) {
        while (q.next()) {
            auto it = by.find(q.value(0).toInt());
            // A row for a country outside this edition's list is dropped.
            if (it == by.end())
                continue;
            // The stored number is held between 0 and kBoxes before isDue() and isLearnt() see it.
            it->second.box = std::clamp(q.value(1).toInt(), 0, quiz::review::kBoxes);
            it->second.lastAsked = q.value(2).toLongLong();
            it->second.asked = q.value(3).toInt();
            it->second.right = q.value(4).toInt();
            it->second.wrong = it->second.asked - it->second.right;
        }
    }
    for (auto &[n, row] : by) {
        // Due is tested before learnt: a country in box 4 whose review has come is ToReview, not
        // Known. When not due, box 4 gives Known and box 3 InProgress.
        if (row.box == 0)
            row.level = Level::NeverAsked;
        else if (quiz::review::isDue(row.box, localTime(row.lastAsked), today))
            row.level = Level::ToReview;
        else
            row.level = isLearnt(row.box) ? Level::Known : Level::InProgress;
        rows.append(row);
    }
    return rows;
}

std::vector<int> Record::due(quiz::Edition edition, qint64 now, quiz::QuestionKind question, quiz::AnswerWay way)
{
    std::vector<int> list;
    // Countries never asked are left out, since their level is NeverAsked.
    for (const CountryProgress &row : progress(edition, now, question, way))
        if (row.level == Level::ToReview)
            list.push_back(row.country);
    return list;
}

QList<GameSummary> Record::games(const QString &where, int limit)
{
    QList<GameSummary> list;
    settle();
    if (!recording())
        return list;
    QSqlQuery q(db_);
    // The where text goes into the statement as it stands, so it must be SQL built from the
    // program's own words. Of two games started in the same millisecond, the higher id comes
    // first.
    if (!q.exec(QStringLiteral("SELECT id, started, ended, edition, kind, length, rights, errors, passes, question, answer"
                               " FROM games %1 ORDER BY started DESC, id DESC LIMIT %2")
                    .arg(where)
                    .arg(limit)))
        return list;
    while (q.next()) {
        GameSummary g;
        g.id = q.value(0).toLongLong();
        g.started = q.value(1).toLongLong();
        // A null end stays empty; read as a number it would be 0, a date in 1970.
        if (!q.value(2).isNull())
            g.ended = q.value(2).toLongLong();
        g.edition = editionOf(q.value(3).toString());
        g.kind = kindOf(q.value(4).toString());
        g.length = q.value(5).toInt();
        g.rights = q.value(6).toInt();
        g.errors = q.value(7).toInt();
        g.passes = q.value(8).toInt();
        g.question = questionOf(q.value(9).toString());
        g.answer = answerOf(q.value(10).toString());
        list.append(g);
    }
    return list;
}

QList<GameSummary> Record::lastGames(int count, quiz::QuestionKind question, quiz::AnswerWay way)
{
    // The keys are our own words, never outside text.
    return games(QStringLiteral("WHERE question = '%1' AND answer = '%2'").arg(questionText(question), answerText(way)), count);
}

Figures Record::figures(quiz::QuestionKind question, quiz::AnswerWay way)
{
    Figures f;
    settle();
    if (!recording())
        return f;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT edition, played, finished, best_score, best_time FROM totals WHERE question = ? AND answer = ?"));
    q.addBindValue(questionText(question));
    q.addBindValue(answerText(way));
    if (q.exec())
        while (q.next()) {
            const int e = int(editionOf(q.value(0).toString()));
            // Counts add up over the editions while the bests stay apart: rows of 5 and 3 games
            // played give 8.
            f.played += q.value(1).toInt();
            f.finished += q.value(2).toInt();
            // No best yet is kept distinct from a best of 0.
            if (!q.value(3).isNull())
                f.bestScore[e] = q.value(3).toInt();
            if (!q.value(4).isNull())
                f.bestTime[e] = q.value(4).toLongLong();
        }
    return f;
}

} // namespace record
