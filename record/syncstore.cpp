// SPDX-License-Identifier: GPL-3.0-or-later
// The class server's side of the record: what is sent, what comes from the pupil's other
// machines, what the sender keeps between runs, and a clearing to pass on.
#include "record.h"

#include "keys.h"
#include "schedule.h"
#include "schema.h"
#include "synckeys.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <map>
#include <set>
#include <tuple>

namespace record {

bool Record::clear()
{
    finishMigration(); // what it forgets includes what waited for it
    settle();
    if (!recording())
        return false;
    QSqlQuery q(db_);
    // The class server forgets them too, when next reached; what was fetched from it is gone.
    const QString forget = QStringLiteral("INSERT OR REPLACE INTO sync VALUES ('%1', '1')").arg(syncKey::kForget);
    const QString unfetch = QStringLiteral("DELETE FROM sync WHERE key = '%1'").arg(syncKey::kFetched);
    for (const QString &statement : {QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("DELETE FROM answers"), QStringLiteral("DELETE FROM review"),
                                     QStringLiteral("DELETE FROM games"), QStringLiteral("DELETE FROM totals"),
                                     QStringLiteral("DELETE FROM challenges"), forget, unfetch,
                                     QStringLiteral("COMMIT")}) {
        if (!q.exec(statement)) {
            writeFailed(q.lastError());
            return false;
        }
    }
    gameId_ = 0; // the game being played goes on in a new row
    return true;
}

QList<SharedAnswer> Record::unsent(int limit)
{
    QList<SharedAnswer> list;
    if (!recording())
        return list;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT a.uuid, g.uuid, g.started, g.length, a.at, a.edition, a.kind, a.country, a.outcome, a.think_ms,"
                             " a.question, a.answer FROM answers a JOIN games g ON g.id = a.game WHERE a.sent = 0 ORDER BY a.id LIMIT ?"));
    q.addBindValue(limit);
    if (!q.exec())
        return list;
    while (q.next()) {
        SharedAnswer a = sharedAnswerFrom(q);
        a.question = q.value(10).toString();
        a.answer = q.value(11).toString();
        list.append(a);
    }
    return list;
}

int Record::unsentCount()
{
    QSqlQuery q(db_);
    if (!recording() || !q.exec(QStringLiteral("SELECT COUNT(*) FROM answers WHERE sent = 0")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

bool Record::markSent(const QStringList &ids)
{
    if (!recording())
        return false;
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return writeFailed(q.lastError());
    q.prepare(QStringLiteral("UPDATE answers SET sent = 1 WHERE uuid = ?"));
    for (const QString &id : ids) {
        q.addBindValue(id);
        if (!q.exec())
            return writeFailed(q.lastError());
    }
    if (!q.exec(QStringLiteral("COMMIT")))
        return writeFailed(q.lastError());
    return true;
}

int Record::takeIn(const QList<SharedAnswer> &answers)
{
    settle();
    if (!recording() || answers.isEmpty())
        return 0;
    QSqlQuery q(db_), find(db_), game(db_), insert(db_);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        writeFailed(q.lastError());
        return 0;
    }
    find.prepare(QStringLiteral("SELECT id FROM games WHERE uuid = ?"));
    game.prepare(QStringLiteral("INSERT INTO games (uuid, started, edition, kind, length, question, answer) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    insert.prepare(QStringLiteral("INSERT OR IGNORE INTO answers (uuid, game, at, edition, kind, country, outcome, think_ms, question, answer, sent)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    std::map<QString, qint64> games;
    std::set<qint64> touchedGames;
    std::set<std::tuple<QString, QString, QString, int>> touched; // edition, question, way, country
    std::set<std::tuple<QString, QString, QString>> touchedTotals; // edition, question, way
    int added = 0;
    const auto fail = [&](const QSqlQuery &failed) {
        writeFailed(failed.lastError());
        return 0;
    };
    for (const SharedAnswer &a : answers) {
        // What the server sends is outside input: a row that is not an answer is left out.
        if (QUuid(a.id).isNull() || QUuid(a.game).isNull() || !editionFrom(a.edition) || !kindFrom(a.kind)
            || !questionFrom(a.question) || !answerFrom(a.answer) || !outcomeFrom(a.outcome) || a.country < 1 || a.country > 54
            || a.gameLength < 1 || a.gameLength > 54)
            continue;
        auto it = games.find(a.game);
        if (it == games.end()) {
            find.addBindValue(a.game);
            if (!find.exec())
                return fail(find);
            qint64 id = 0;
            if (find.next()) {
                id = find.value(0).toLongLong();
            } else {
                for (const QVariant &v : {QVariant(a.game), QVariant(a.gameStarted), QVariant(a.edition), QVariant(a.kind),
                                          QVariant(a.gameLength), QVariant(a.question), QVariant(a.answer)})
                    game.addBindValue(v);
                if (!game.exec())
                    return fail(game);
                id = game.lastInsertId().toLongLong();
            }
            find.finish();
            it = games.emplace(a.game, id).first;
        }
        for (const QVariant &v : {QVariant(a.id), QVariant(it->second), QVariant(a.at), QVariant(a.edition), QVariant(a.kind),
                                  QVariant(a.country), QVariant(a.outcome), QVariant(std::max<qint64>(a.thinkMs, 0)),
                                  QVariant(a.question), QVariant(a.answer)})
            insert.addBindValue(v);
        if (!insert.exec())
            return fail(insert);
        if (insert.numRowsAffected() == 1) {
            ++added;
            touchedGames.insert(it->second);
            touched.insert({a.edition, a.question, a.answer, a.country});
            touchedTotals.insert({a.edition, a.question, a.answer});
        }
    }
    // The games' counts from their answers; one with every country answered ended with its last.
    // A game keeps the edition, question and way of its first answer, as one played here does.
    QSqlQuery update(db_);
    update.prepare(QStringLiteral(
        "UPDATE games SET rights = (SELECT COUNT(*) FROM answers WHERE game = games.id AND outcome = 'right'),"
        " errors = (SELECT COUNT(*) FROM answers WHERE game = games.id AND outcome IN ('wrong', 'shown')),"
        " passes = (SELECT COUNT(*) FROM answers WHERE game = games.id AND outcome = 'passed'),"
        " ended = CASE WHEN (SELECT COUNT(DISTINCT country) FROM answers WHERE game = games.id) >= length"
        " THEN (SELECT MAX(at) FROM answers WHERE game = games.id) ELSE ended END WHERE id = ?"));
    for (qint64 id : touchedGames) {
        update.addBindValue(id);
        if (!update.exec())
            return fail(update);
    }
    // Each touched country's box and counts, replayed from all its answers in the order they
    // were given, wherever they were given.
    QSqlQuery replay(db_), box(db_);
    replay.prepare(QStringLiteral("SELECT outcome, at FROM answers WHERE edition = ? AND country = ? AND question = ? AND answer = ?"
                                  " ORDER BY at, id"));
    box.prepare(QStringLiteral("INSERT OR REPLACE INTO review (edition, question, answer, country, box, last, asked, rights)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const auto &[edition, question, way, country] : touched) {
        replay.addBindValue(edition);
        replay.addBindValue(country);
        replay.addBindValue(question);
        replay.addBindValue(way);
        if (!replay.exec())
            return fail(replay);
        int b = 0, asked = 0, rights = 0;
        qint64 last = 0;
        while (replay.next()) {
            const quiz::Outcome outcome = outcomeOf(replay.value(0).toString());
            b = quiz::review::nextBox(b, outcome);
            last = replay.value(1).toLongLong();
            ++asked;
            rights += outcome == quiz::Outcome::Right ? 1 : 0;
        }
        for (const QVariant &v : {QVariant(edition), QVariant(question), QVariant(way), QVariant(country), QVariant(b), QVariant(last),
                                  QVariant(asked), QVariant(rights)})
            box.addBindValue(v);
        if (!box.exec())
            return fail(box);
    }
    // The figures of each touched edition, question and way, from its games as the first count made them.
    QSqlQuery totals(db_);
    totals.prepare(QStringLiteral("INSERT OR REPLACE INTO totals (edition, question, answer, played, finished, best_score, best_time)"
                                  " SELECT edition, question, answer, %1 FROM games WHERE edition = ? AND question = ? AND answer = ?"
                                  " GROUP BY edition, question, answer")
                       .arg(schema::totalsOfGames()));
    for (const auto &[edition, question, way] : touchedTotals) {
        totals.addBindValue(edition);
        totals.addBindValue(question);
        totals.addBindValue(way);
        if (!totals.exec())
            return fail(totals);
    }
    if (!q.exec(QStringLiteral("COMMIT")))
        return fail(q);
    return added;
}

QString Record::syncValue(const QString &key)
{
    QSqlQuery q(db_);
    if (!recording())
        return QString();
    q.prepare(QStringLiteral("SELECT value FROM sync WHERE key = ?"));
    q.addBindValue(key);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

bool Record::setSyncValue(const QString &key, const QString &value)
{
    if (!recording())
        return false;
    QSqlQuery q(db_);
    if (value.isNull())
        q.prepare(QStringLiteral("DELETE FROM sync WHERE key = ?"));
    else
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO sync (key, value) VALUES (?, ?)"));
    q.addBindValue(key);
    if (!value.isNull())
        q.addBindValue(value);
    if (!q.exec())
        return writeFailed(q.lastError());
    return true;
}

SharedAnswer sharedAnswerFrom(const QSqlQuery &row)
{
    SharedAnswer a;
    a.id = row.value(0).toString();
    a.game = row.value(1).toString();
    a.gameStarted = row.value(2).toLongLong();
    a.gameLength = row.value(3).toInt();
    a.at = row.value(4).toLongLong();
    a.edition = row.value(5).toString();
    a.kind = row.value(6).toString();
    a.country = row.value(7).toInt();
    a.outcome = row.value(8).toString();
    a.thinkMs = row.value(9).toLongLong();
    return a;
}

} // namespace record
