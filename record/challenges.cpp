// SPDX-License-Identifier: GPL-3.0-or-later
// The challenge against the clock in the record: each best time, and those waiting to be sent.
#include "record.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace record {

std::optional<qint64> Record::challengeBest(const ChallengeKey &key)
{
    // Comes before the query because a finished check that found damage replaces the record, and
    // the best must be read from the one now in use.
    settle();
    if (!recording())
        return std::nullopt;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT best_ms FROM challenges WHERE edition = ? AND region = ? AND question = ? AND answer = ?"));
    for (const QString &v : {key.edition, key.region, key.question, key.answer})
        q.addBindValue(v);
    // A failed query and a challenge never played give the same empty result, so keepChallenge
    // takes either as having no best to beat.
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

Record::ChallengeKept Record::keepChallenge(const ChallengeKey &key, qint64 ms, qint64 now)
{
    ChallengeKept result;
    settle();
    if (!recording())
        return result;
    result.before = challengeBest(key);
    // An equal time does not replace the best: with 41200 ms stored, 41200 returns here with kept
    // true and best false, while 41199 goes on to be written.
    if (result.before && *result.before <= ms) {
        result.kept = true; // nothing to write: the best stands
        return result;
    }
    // A new best is a new row for the class server: its id tells it from the one it replaces.
    QSqlQuery q(db_);
    // sent goes back to 0, so unsentBests lists the new time. With a new uuid, a late
    // markBestsSent for the replaced time matches no row and cannot mark this one.
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO challenges (edition, region, question, answer, best_ms, at, uuid, sent)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, 0)"));
    for (const QVariant &v : {QVariant(key.edition), QVariant(key.region), QVariant(key.question), QVariant(key.answer), QVariant(ms),
                              QVariant(now), QVariant(QUuid::createUuid().toString(QUuid::WithoutBraces))})
        q.addBindValue(v);
    if (!q.exec()) {
        writeFailed(q.lastError());
        return result;
    }
    result.kept = result.best = true;
    return result;
}

QList<SharedBest> Record::unsentBests()
{
    QList<SharedBest> list;
    if (!recording())
        return list;
    QSqlQuery q(db_);
    // A failed query also returns an empty list, which the caller cannot tell from having nothing
    // to send.
    if (!q.exec(QStringLiteral("SELECT uuid, edition, region, question, answer, best_ms, at FROM challenges WHERE sent = 0")))
        return list;
    while (q.next())
        list.append({q.value(0).toString(),
                     {q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString()},
                     q.value(5).toLongLong(),
                     q.value(6).toLongLong()});
    return list;
}

bool Record::markBestsSent(const QStringList &ids)
{
    if (!recording())
        return false;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("UPDATE challenges SET sent = 1 WHERE uuid = ?"));
    for (const QString &id : ids) {
        // Prepared once for the whole list: after each exec, binding starts again at the first
        // placeholder. An id that matches no row is not an error.
        q.addBindValue(id);
        if (!q.exec())
            return writeFailed(q.lastError());
    }
    return true;
}

} // namespace record
