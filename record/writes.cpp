// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game as the record writes it: each answer in a transaction of its own, tried
// again once when its game's row went meanwhile.
#include "record.h"

#include "connection.h"
#include "keys.h"
#include "log.h"
#include "schedule.h"
#include "schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace record {

bool Record::writeFailed(const QSqlError &error)
{
    db_.rollback();
    if (isBusy(error)) {
        // Another copy held the file longer than the timeout: this answer only is lost.
        if (!warnedBusy_)
            qCWarning(lcQuelmar, "an answer was not recorded: %s stayed busy", qUtf8Printable(path_));
        warnedBusy_ = true;
        return false;
    }
    // Damage met before the background check found it: the file goes aside as at opening.
    if (isDamage(error)) {
        gameId_ = 0;
        setAsideAndReopen(QStringLiteral("damaged"), QStringLiteral("damaged (%1)").arg(error.text().left(80)));
        return false;
    }
    stop(QStringLiteral("cannot write %1: %2").arg(path_, error.text()));
    return false;
}

void Record::gameStarted(quiz::Edition edition, quiz::GameKind kind, int length, qint64 now, quiz::QuestionKind question,
                         quiz::AnswerWay way)
{
    game_ = Pending{edition, kind, length, now, question, way};
    gameId_ = 0;
    if (migrating())
        deferred_.push_back({Deferred::Started, *game_});
}

std::optional<qint64> Record::answer(int country, quiz::Outcome outcome, qint64 now, qint64 thinkMs)
{
    settle();
    if (migrating() && game_) {
        deferred_.push_back({Deferred::Answered, {}, country, outcome, now, thinkMs});
        return std::nullopt;
    }
    if (!recording() || !game_)
        return std::nullopt;
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery q(db_);
        const bool newGame = gameId_ == 0;
        QSqlError error;
        const auto step = [&](bool ok) {
            if (!ok && !error.isValid())
                error = q.lastError();
            return ok;
        };
        bool ok = step(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        if (ok && newGame) {
            q.prepare(QStringLiteral("INSERT INTO games (uuid, started, edition, kind, length, question, answer)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?)"));
            q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
            q.addBindValue(game_->started);
            q.addBindValue(editionText(game_->edition));
            q.addBindValue(kindText(game_->kind));
            q.addBindValue(game_->length);
            q.addBindValue(questionText(game_->question));
            q.addBindValue(answerText(game_->way));
            ok = step(q.exec());
            if (ok)
                gameId_ = q.lastInsertId().toLongLong();
            if (ok) {
                q.prepare(QStringLiteral("INSERT INTO totals (edition, question, answer, played) VALUES (?, ?, ?, 1)"
                                         " ON CONFLICT (edition, question, answer) DO UPDATE SET played = played + 1"));
                q.addBindValue(editionText(game_->edition));
                q.addBindValue(questionText(game_->question));
                q.addBindValue(answerText(game_->way));
                ok = step(q.exec());
            }
        }
        qint64 id = 0;
        if (ok) {
            q.prepare(QStringLiteral("INSERT INTO answers (uuid, game, at, edition, kind, country, outcome, think_ms, question, answer)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (const QVariant &v : {QVariant(QUuid::createUuid().toString(QUuid::WithoutBraces)), QVariant(gameId_), QVariant(now),
                                      QVariant(editionText(game_->edition)),
                                      QVariant(kindText(game_->kind)), QVariant(country), QVariant(outcomeText(outcome)),
                                      QVariant(std::max<qint64>(thinkMs, 0)), QVariant(questionText(game_->question)),
                                      QVariant(answerText(game_->way))})
                q.addBindValue(v);
            ok = step(q.exec());
            id = q.lastInsertId().toLongLong();
        }
        int box = 0;
        if (ok) {
            q.prepare(QStringLiteral("SELECT box FROM review WHERE edition = ? AND question = ? AND answer = ? AND country = ?"));
            q.addBindValue(editionText(game_->edition));
            q.addBindValue(questionText(game_->question));
            q.addBindValue(answerText(game_->way));
            q.addBindValue(country);
            ok = step(q.exec());
            if (ok && q.next())
                box = q.value(0).toInt();
        }
        if (ok) {
            q.prepare(QStringLiteral("INSERT INTO review (edition, question, answer, country, box, last, asked, rights)"
                                     " VALUES (?, ?, ?, ?, ?, ?, 1, ?)"
                                     " ON CONFLICT (edition, question, answer, country) DO UPDATE SET box = excluded.box,"
                                     " last = excluded.last, asked = asked + 1, rights = rights + excluded.rights"));
            q.addBindValue(editionText(game_->edition));
            q.addBindValue(questionText(game_->question));
            q.addBindValue(answerText(game_->way));
            q.addBindValue(country);
            q.addBindValue(quiz::review::nextBox(box, outcome));
            q.addBindValue(now);
            q.addBindValue(outcome == quiz::Outcome::Right ? 1 : 0);
            ok = step(q.exec());
        }
        if (ok) {
            const char *column = outcome == quiz::Outcome::Right    ? "rights"
                                 : outcome == quiz::Outcome::Passed ? "passes"
                                                                    : "errors";
            ok = step(q.exec(QStringLiteral("UPDATE games SET %1 = %1 + 1 WHERE id = %2").arg(QLatin1String(column)).arg(gameId_)));
        }
        if (ok)
            ok = step(q.exec(QStringLiteral("COMMIT")));
        if (ok)
            return id;
        if (newGame)
            gameId_ = 0;
        // The game's row was forgotten by a clearing in another copy: this game starts a new one.
        if (!newGame && isConstraint(error)) {
            db_.rollback();
            gameId_ = 0;
            continue;
        }
        writeFailed(error);
        return std::nullopt;
    }
    return std::nullopt;
}

bool Record::gameEnded(qint64 now)
{
    settle();
    if (migrating() && game_)
        deferred_.push_back({Deferred::Ended, {}, 0, {}, now});
    const qint64 id = gameId_;
    game_.reset();
    gameId_ = 0;
    if (!recording() || id == 0)
        return false;
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return writeFailed(q.lastError());
    q.prepare(QStringLiteral("UPDATE games SET ended = ? WHERE id = ? AND ended IS NULL"));
    q.addBindValue(now);
    q.addBindValue(id);
    if (!q.exec())
        return writeFailed(q.lastError());
    if (q.numRowsAffected() != 1) { // forgotten by a clearing in another copy
        q.exec(QStringLiteral("COMMIT"));
        return false;
    }
    // The edition's figures follow: one more finished, and perhaps a best score or time.
    q.prepare(QStringLiteral("INSERT INTO totals (edition, question, answer, played, finished, best_score, best_time)"
                             " SELECT edition, question, answer, 1, 1, %1, %2 FROM games WHERE id = ?"
                             " ON CONFLICT (edition, question, answer) DO UPDATE SET finished = finished + 1,"
                             "  best_score = COALESCE(MAX(best_score, excluded.best_score), best_score, excluded.best_score),"
                             "  best_time = COALESCE(MIN(best_time, excluded.best_time), best_time, excluded.best_time)")
                  .arg(QLatin1String(schema::kGameScore), QLatin1String(schema::kGameTime)));
    q.addBindValue(id);
    if (!q.exec() || !q.exec(QStringLiteral("COMMIT")))
        return writeFailed(q.lastError());
    return true;
}

} // namespace record
