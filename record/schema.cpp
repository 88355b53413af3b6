// SPDX-License-Identifier: GPL-3.0-or-later
#include "schema.h"

#include "keys.h"
#include "record.h"
#include "schedule.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <vector>

namespace record::schema {
namespace {

// The first version: games and answers.
const char *const kGames = "CREATE TABLE games ("
                           " id INTEGER PRIMARY KEY,"
                           " started INTEGER NOT NULL," // ms since 1970, UTC
                           " ended INTEGER,"            // none while unfinished or left
                           " edition TEXT NOT NULL CHECK (edition IN ('1993-2011', 'today')),"
                           " kind TEXT NOT NULL CHECK (kind IN ('full', 'practice', 'review', 'region')),"
                           " length INTEGER NOT NULL,"  // countries in the game
                           " rights INTEGER NOT NULL DEFAULT 0,"
                           " errors INTEGER NOT NULL DEFAULT 0," // wrong or shown, as the board counts them
                           " passes INTEGER NOT NULL DEFAULT 0)";
const char *const kAnswers = "CREATE TABLE answers ("
                             " id INTEGER PRIMARY KEY,"
                             " game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
                             " at INTEGER NOT NULL,"
                             " edition TEXT NOT NULL,"
                             " kind TEXT NOT NULL,"
                             " country INTEGER NOT NULL CHECK (country BETWEEN 1 AND 54),"
                             " outcome TEXT NOT NULL CHECK (outcome IN ('right', 'wrong', 'passed', 'shown')),"
                             " think_ms INTEGER NOT NULL)";
const char *const kAnswersIndex = "CREATE INDEX answers_by_country ON answers (edition, country)";
// The second: each country's review box, so that review needs no replay of every answer.
const char *const kReview = "CREATE TABLE review ("
                            " edition TEXT NOT NULL,"
                            " country INTEGER NOT NULL,"
                            " box INTEGER NOT NULL,"
                            " last INTEGER NOT NULL,"
                            " PRIMARY KEY (edition, country)) WITHOUT ROWID";
// The third: what the progress window shows, kept as answers come, so that nothing it reads
// grows with the record. Each country's counts beside its box; each edition's games.
const char *const kReviewAsked = "ALTER TABLE review ADD COLUMN asked INTEGER NOT NULL DEFAULT 0";
const char *const kReviewRights = "ALTER TABLE review ADD COLUMN rights INTEGER NOT NULL DEFAULT 0";
const char *const kTotals = "CREATE TABLE totals ("
                            " edition TEXT PRIMARY KEY,"
                            " played INTEGER NOT NULL DEFAULT 0,"
                            " finished INTEGER NOT NULL DEFAULT 0,"
                            " best_score INTEGER," // of a finished full game
                            " best_time INTEGER)"  // ms, of a finished full game without a fault
                            " WITHOUT ROWID";
const char *const kFillCounts = "UPDATE review SET asked = t.n, rights = t.r"
                                " FROM (SELECT edition, country, COUNT(*) AS n, SUM(outcome = 'right') AS r"
                                "       FROM answers GROUP BY edition, country) AS t"
                                " WHERE review.edition = t.edition AND review.country = t.country";

// The fourth: what each question asked of its country (where it is, its capital, its flag).
// Every earlier answer and game asked where the country is; each (country, question) has a box
// and counts of its own, each question figures of its own.
const char *const kGamesQuestion = "ALTER TABLE games ADD COLUMN question TEXT NOT NULL DEFAULT 'pays'"
                                   " CHECK (question IN ('pays', 'capitales', 'drapeaux'))";
const char *const kAnswersQuestion = "ALTER TABLE answers ADD COLUMN question TEXT NOT NULL DEFAULT 'pays'";
const char *const kReviewByQuestion[] = {
    "CREATE TABLE review_q ("
    " edition TEXT NOT NULL,"
    " question TEXT NOT NULL,"
    " country INTEGER NOT NULL,"
    " box INTEGER NOT NULL,"
    " last INTEGER NOT NULL,"
    " asked INTEGER NOT NULL DEFAULT 0,"
    " rights INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (edition, question, country)) WITHOUT ROWID",
    "INSERT INTO review_q (edition, question, country, box, last, asked, rights)"
    " SELECT edition, 'pays', country, box, last, asked, rights FROM review",
    "DROP TABLE review",
    "ALTER TABLE review_q RENAME TO review",
    "CREATE TABLE totals_q ("
    " edition TEXT NOT NULL,"
    " question TEXT NOT NULL,"
    " played INTEGER NOT NULL DEFAULT 0,"
    " finished INTEGER NOT NULL DEFAULT 0,"
    " best_score INTEGER,"
    " best_time INTEGER,"
    " PRIMARY KEY (edition, question)) WITHOUT ROWID",
    "INSERT INTO totals_q (edition, question, played, finished, best_score, best_time)"
    " SELECT edition, 'pays', played, finished, best_score, best_time FROM totals",
    "DROP TABLE totals",
    "ALTER TABLE totals_q RENAME TO totals",
};

// The fifth: ids unique across machines, for the class server; whether each answer was sent;
// and what the sender keeps between runs (how far it fetched, a forgetting to pass on).
const char *const kUuid = "lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2)"
                          " || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(hex(randomblob(2)), 2)"
                          " || '-' || hex(randomblob(6)))";
const char *const kSync = "CREATE TABLE sync (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";
const char *const kIdStatements[] = {
    "ALTER TABLE games ADD COLUMN uuid TEXT",
    "ALTER TABLE answers ADD COLUMN uuid TEXT",
    "ALTER TABLE answers ADD COLUMN sent INTEGER NOT NULL DEFAULT 0",
    "CREATE UNIQUE INDEX games_by_uuid ON games (uuid)",
    "CREATE UNIQUE INDEX answers_by_uuid ON answers (uuid)",
    "CREATE INDEX answers_unsent ON answers (id) WHERE sent = 0",
    // Games from other machines come in late: the last games are the last started.
    "CREATE INDEX games_by_start ON games (question, started)",
};

// The sixth: how each answer was given (a click on the map, a name written or chosen among
// four). Every earlier answer and game was a click; each (country, question, way) has a box and
// counts of its own, each (question, way) figures of its own.
const char *const kAnswerWayStatements[] = {
    "ALTER TABLE games ADD COLUMN answer TEXT NOT NULL DEFAULT 'click' CHECK (answer IN ('click', 'write', 'choose'))",
    "ALTER TABLE answers ADD COLUMN answer TEXT NOT NULL DEFAULT 'click' CHECK (answer IN ('click', 'write', 'choose'))",
    "CREATE TABLE review_w ("
    " edition TEXT NOT NULL,"
    " question TEXT NOT NULL,"
    " answer TEXT NOT NULL,"
    " country INTEGER NOT NULL,"
    " box INTEGER NOT NULL,"
    " last INTEGER NOT NULL,"
    " asked INTEGER NOT NULL DEFAULT 0,"
    " rights INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (edition, question, answer, country)) WITHOUT ROWID",
    "INSERT INTO review_w (edition, question, answer, country, box, last, asked, rights)"
    " SELECT edition, question, 'click', country, box, last, asked, rights FROM review",
    "DROP TABLE review",
    "ALTER TABLE review_w RENAME TO review",
    "CREATE TABLE totals_w ("
    " edition TEXT NOT NULL,"
    " question TEXT NOT NULL,"
    " answer TEXT NOT NULL,"
    " played INTEGER NOT NULL DEFAULT 0,"
    " finished INTEGER NOT NULL DEFAULT 0,"
    " best_score INTEGER,"
    " best_time INTEGER,"
    " PRIMARY KEY (edition, question, answer)) WITHOUT ROWID",
    "INSERT INTO totals_w (edition, question, answer, played, finished, best_score, best_time)"
    " SELECT edition, question, 'click', played, finished, best_score, best_time FROM totals",
    "DROP TABLE totals",
    "ALTER TABLE totals_w RENAME TO totals",
    // The last games are read for one question and one way.
    "DROP INDEX games_by_start",
    "CREATE INDEX games_by_start ON games (question, answer, started)",
};

// The seventh: the best time of the challenge against the clock, for each edition, region, kind
// of question and way of answering; each best gets an id and waits to be sent to the class server.
const char *const kChallenges = "CREATE TABLE challenges ("
                                " edition TEXT NOT NULL,"
                                " region TEXT NOT NULL,"
                                " question TEXT NOT NULL,"
                                " answer TEXT NOT NULL,"
                                " best_ms INTEGER NOT NULL CHECK (best_ms >= 0)," // running time plus penalties
                                " at INTEGER NOT NULL,"                            // ms since 1970, UTC
                                " uuid TEXT NOT NULL UNIQUE,"
                                " sent INTEGER NOT NULL DEFAULT 0,"
                                " PRIMARY KEY (edition, region, question, answer)) WITHOUT ROWID";

} // namespace

QString totalsOfGames()
{
    return QStringLiteral("COUNT(*), COUNT(ended), MAX(%1), MIN(%2)").arg(QLatin1String(kGameScore), QLatin1String(kGameTime));
}

bool create(QSqlDatabase db)
{
    QSqlQuery q(db);
    const bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"))
                    && q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_schema")) && q.next();
    if (!ok)
        return false;
    if (q.value(0).toInt() != 0) // another copy made it meanwhile
        return q.exec(QStringLiteral("COMMIT"));
    std::vector<const char *> statements{kGames, kAnswers, kAnswersIndex, kReview, kReviewAsked, kReviewRights, kTotals,
                                         kGamesQuestion, kAnswersQuestion};
    statements.insert(statements.end(), std::begin(kReviewByQuestion), std::end(kReviewByQuestion));
    statements.push_back(kSync);
    statements.insert(statements.end(), std::begin(kIdStatements), std::end(kIdStatements));
    statements.insert(statements.end(), std::begin(kAnswerWayStatements), std::end(kAnswerWayStatements));
    statements.push_back(kChallenges);
    for (const char *statement : statements) {
        if (!q.exec(QLatin1String(statement))) {
            db.rollback();
            return false;
        }
    }
    if (!q.exec(QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId))
        || !q.exec(QStringLiteral("PRAGMA user_version=%1").arg(Record::kSchemaVersion)) || !q.exec(QStringLiteral("COMMIT"))) {
        db.rollback();
        return false;
    }
    return true;
}

bool migrate(QSqlDatabase db, int from, const std::atomic<bool> *stop)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    const auto fail = [&] {
        db.rollback();
        return false;
    };
    const auto stopped = [&] { return stop && stop->load(); };
    if (!q.exec(QStringLiteral("SELECT user_version FROM pragma_user_version")) || !q.next())
        return fail();
    if (q.value(0).toInt() != from) // another copy migrated it meanwhile
        return q.exec(QStringLiteral("COMMIT"));
    if (from < 2) {
        // The boxes, from every answer in the order given.
        if (!q.exec(QLatin1String(kReview)) || !q.exec(QStringLiteral("SELECT edition, country, outcome, at FROM answers ORDER BY id")))
            return fail();
        std::map<std::pair<QString, int>, std::pair<int, qint64>> boxes;
        while (q.next()) {
            auto &[box, last] = boxes[{q.value(0).toString(), q.value(1).toInt()}];
            box = quiz::review::nextBox(box, outcomeOf(q.value(2).toString()));
            last = q.value(3).toLongLong();
        }
        // A read that ended on an error (interrupted, damaged, I/O) would make boxes of part of
        // the answers.
        if (q.lastError().isValid() || stopped())
            return fail();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO review (edition, country, box, last) VALUES (?, ?, ?, ?)"));
        for (const auto &[key, value] : boxes) {
            insert.addBindValue(key.first);
            insert.addBindValue(key.second);
            insert.addBindValue(value.first);
            insert.addBindValue(value.second);
            if (!insert.exec())
                return fail();
        }
    }
    if (stopped())
        return fail();
    if (from < 3) {
        // The counts the progress window shows, once from every answer, then kept as they come.
        const QString fillTotals = QStringLiteral("INSERT INTO totals (edition, played, finished, best_score, best_time)"
                                                  " SELECT edition, %1 FROM games GROUP BY edition")
                                       .arg(totalsOfGames());
        for (const QString &statement : {QString::fromLatin1(kReviewAsked), QString::fromLatin1(kReviewRights),
                                         QString::fromLatin1(kFillCounts), QString::fromLatin1(kTotals), fillTotals})
            if (!q.exec(statement))
                return fail();
    }
    if (stopped())
        return fail();
    if (from < Record::kQuestionsVersion) {
        // Every answer so far asked where its country is.
        for (const char *statement : {kGamesQuestion, kAnswersQuestion})
            if (!q.exec(QLatin1String(statement)))
                return fail();
        for (const char *statement : kReviewByQuestion)
            if (!q.exec(QLatin1String(statement)))
                return fail();
    }
    if (stopped())
        return fail();
    if (from < Record::kIdsVersion) {
        // Every answer and game already kept gets its id; none of them has been sent.
        for (const char *statement : kIdStatements)
            if (!q.exec(QLatin1String(statement)))
                return fail();
        if (!q.exec(QLatin1String(kSync)) || !q.exec(QStringLiteral("UPDATE games SET uuid = %1").arg(QLatin1String(kUuid)))
            || !q.exec(QStringLiteral("UPDATE answers SET uuid = %1").arg(QLatin1String(kUuid))))
            return fail();
    }
    if (stopped())
        return fail();
    if (from < Record::kAnswerWaysVersion) {
        // Every answer so far was a click on the map.
        for (const char *statement : kAnswerWayStatements)
            if (!q.exec(QLatin1String(statement)))
                return fail();
    }
    if (stopped())
        return fail();
    if (from < Record::kChallengesVersion && !q.exec(QLatin1String(kChallenges)))
        return fail(); // no challenge was played before
    if (stopped() || !q.exec(QStringLiteral("PRAGMA user_version=%1").arg(Record::kSchemaVersion))
        || !q.exec(QStringLiteral("COMMIT")))
        return fail();
    return true;
}

} // namespace record::schema
