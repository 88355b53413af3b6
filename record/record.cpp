// SPDX-License-Identifier: GPL-3.0-or-later
#include "record.h"

#include "connection.h"
#include "backgroundwork.h"
#include "filelock.h"
#include "keys.h"
#include "log.h"
#include "schedule.h"
#include "schema.h"
#include "sqliteapi.h"
#include "userfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>


#include <map>
#include <set>
#include <tuple>

namespace record {
namespace {

const char *const kSuffixes[] = {"", "-wal", "-shm", "-journal"};

quiz::review::LocalTime localTime(qint64 ms)
{
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

QString csvField(QString text)
{
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return text;
}

int connections = 0;

} // namespace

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

namespace {

// What a row's questions asked, as the export says it.
QString questionName(quiz::QuestionKind kind)
{
    switch (kind) {
    case quiz::QuestionKind::Countries: return QCoreApplication::translate("Record", "pays", "what the questions ask: the countries");
    case quiz::QuestionKind::Capitals: return QCoreApplication::translate("Record", "capitales");
    case quiz::QuestionKind::Flags: return QCoreApplication::translate("Record", "drapeaux");
    }
    return {};
}

} // namespace

Record::Record(QString path) : path_(std::move(path)), connection_(QStringLiteral("quelmar-record-%1").arg(++connections))
{
}

Record::~Record()
{
    close();
}

QString Record::defaultPath()
{
    const QString home = toolkit::dataHome();
    return home.isEmpty() ? QString() : home + QStringLiteral("/Quelmar/progres.sqlite");
}

void Record::stop(const QString &why)
{
    close();
    whyNot_ = why;
    qCWarning(lcQuelmar, "progress is not recorded: %s", qUtf8Printable(why));
}

bool Record::open(Migrate migrate)
{
    if (tried_)
        return recording() || migrating();
    tried_ = true;
    inUse_ = false;
    migrate_ = migrate;
    if (path_.isEmpty()) {
        stop(QStringLiteral("no home folder to keep it in"));
        return false;
    }
    QString why;
    const Opened opened = tryOpen(&why);
    if (opened == Opened::Bad)
        return setAsideAndReopen(why.startsWith(QLatin1String("written by a newer")) ? QStringLiteral("newer")
                                                                                      : QStringLiteral("damaged"),
                                 why);
    if (opened == Opened::Migrating)
        return true;
    if (opened != Opened::Ok) {
        stop(why);
        return false;
    }
    whyNot_.clear();
    return true;
}

bool Record::setAsideAndReopen(const QString &tag, const QString &why)
{
    close();
    const QString aside = QStringLiteral("%1.%2-*").arg(QFileInfo(path_).fileName(), tag);
    if (!setAsideAll(tag)) {
        stop(QStringLiteral("%1 is %2 and cannot be set aside").arg(path_, why));
        return false;
    }
    qCWarning(lcQuelmar, "setting aside %s (%s) as %s; a new record begins", qUtf8Printable(path_),
              qUtf8Printable(why), qUtf8Printable(aside));
    QString again;
    if (tryOpen(&again) != Opened::Ok) {
        stop(again);
        return false;
    }
    whyNot_.clear();
    return true;
}

bool Record::setAsideAll(const QString &tag)
{
    // The journal files belong to the file they sit beside: a new record must not take them up.
    for (const char *suffix : kSuffixes) {
        const QString file = path_ + QLatin1String(suffix);
        if ((QFileInfo::exists(file) || QFileInfo(file).isSymLink()) && toolkit::setAside(file, tag).isEmpty())
            return false;
    }
    return true;
}

Record::Opened Record::tryOpen(QString *why)
{
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath())) {
        *why = QStringLiteral("cannot make the folder %1").arg(info.absolutePath());
        return Opened::Unusable;
    }
    // A pipe, a device or a folder where the file should be is never opened nor replaced.
    for (const char *suffix : kSuffixes) {
        QString what;
        if (!toolkit::mayWrite(path_ + QLatin1String(suffix), &what)) {
            *why = QStringLiteral("%1 is %2").arg(path_ + QLatin1String(suffix), what);
            return Opened::Unusable;
        }
    }
    if (info.exists() && info.size() > 0) {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("cannot read %1: %2").arg(path_, file.errorString());
            return Opened::Unusable;
        }
        if (file.read(16) != QByteArray("SQLite format 3\0", 16)) {
            *why = QStringLiteral("not a database");
            return Opened::Bad;
        }
    }

    db_ = addConnection(connection_, path_);
    if (!db_.isValid()) {
        *why = QStringLiteral("Qt's SQLite driver is missing (package libqt6sql6-sqlite)");
        return Opened::Unusable;
    }
    if (!db_.open()) {
        *why = db_.lastError().text();
        return Opened::Unusable;
    }
    installTrace();

    QSqlQuery q(db_);
    const auto failed = [&](const QString &doing) {
        const QSqlError error = q.lastError();
        *why = QStringLiteral("%1: %2").arg(doing, error.text());
        return isDamage(error) ? Opened::Bad : Opened::Unusable;
    };
    // On a network folder the file is taken whole, before anything is read (filelock.h).
    filesystem_ = filesystemOf(info.absolutePath());
    if (!filesystem_.isEmpty()) {
        QString damage;
        switch (holdWhole(q, &damage)) {
        case Hold::Held:
            break;
        case Hold::InUse:
            inUse_ = true;
            *why = QStringLiteral("%1 is in use by another copy of Quelmar").arg(path_);
            return Opened::Unusable;
        case Hold::CannotLock:
            return failed(QStringLiteral("cannot lock it"));
        case Hold::CannotCheck:
            return failed(QStringLiteral("cannot check it"));
        case Hold::Damaged:
            *why = QStringLiteral("damaged (%1)").arg(damage.left(80));
            return Opened::Bad;
        }
    }
    if (!q.exec(QStringLiteral("SELECT (SELECT application_id FROM pragma_application_id),"
                               " (SELECT user_version FROM pragma_user_version),"
                               " (SELECT COUNT(*) FROM sqlite_schema)"))
        || !q.next())
        return failed(QStringLiteral("cannot read its version"));
    const int application = q.value(0).toInt(), version = q.value(1).toInt(), tables = q.value(2).toInt();
    q.finish();
    if (application != schema::kApplicationId && (version != 0 || tables != 0)) {
        *why = QStringLiteral("another program's database");
        return Opened::Bad;
    }
    if (version > kSchemaVersion) {
        *why = QStringLiteral("written by a newer Quelmar (schema %1)").arg(version);
        return Opened::Bad;
    }

    // Write-ahead on a local disk: a crash loses at most the transaction being written, and a
    // reader never waits for the other copy's writer. NORMAL syncs at checkpoints, not at every
    // answer. On a network folder, a rollback journal kept in place and cut to nothing after each
    // answer (fewer round trips to the server than making and deleting it), synced at each commit.
    const bool local = filesystem_.isEmpty();
    if (!q.exec(local ? QStringLiteral("PRAGMA journal_mode=WAL") : QStringLiteral("PRAGMA journal_mode=TRUNCATE")))
        return failed(QStringLiteral("cannot write it"));
    q.finish();
    q.exec(local ? QStringLiteral("PRAGMA synchronous=NORMAL") : QStringLiteral("PRAGMA synchronous=FULL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));

    if (version > 0 && version < kSchemaVersion && migrate_ == Migrate::InBackground) {
        q.finish();
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
        migrator_ = std::make_unique<Migrator>(this, path_, connection_ + QStringLiteral("-migration"), version);
        return Opened::Migrating;
    }
    const bool ready = version == 0 ? createSchema() : version < kSchemaVersion ? migrate(version) : true;
    if (!ready) {
        const QSqlError error = db_.lastError();
        *why = QStringLiteral("cannot write it: %1").arg(error.text());
        return isDamage(error) ? Opened::Bad : Opened::Unusable;
    }
    if (filesystem_.isEmpty())
        check_ = std::make_unique<Check>(path_);
    return Opened::Ok;
}

void Record::installTrace()
{
    sqlite3 *handle = handleOf(db_);
    const SqliteApi *const sql = handle ? sqliteApi() : nullptr;
    if (!sql)
        return;
    if (!trace_) {
        sql->trace_v2(handle, 0, nullptr, nullptr);
        return;
    }
    sql->trace_v2(
        handle, SQLITE_TRACE_STMT,
        [](unsigned, void *context, void *statement, void *text) {
            if (qstrncmp(static_cast<const char *>(text), "--", 2) == 0) // a trigger's
                return 0;
            char *expanded = sqliteApi()->expanded_sql(static_cast<sqlite3_stmt *>(statement));
            (*static_cast<std::function<void(const QString &)> *>(context))(QString::fromUtf8(expanded));
            sqliteApi()->free(expanded);
            return 0;
        },
        &trace_);
}

void Record::traceStatements(std::function<void(const QString &)> trace)
{
    trace_ = std::move(trace);
    installTrace();
}

bool Record::createSchema()
{
    return schema::create(db_);
}

bool Record::migrate(int from)
{
    return schema::migrate(db_, from);
}


QString Record::journalMode()
{
    QSqlQuery q(db_);
    if (!recording() || !q.exec(QStringLiteral("PRAGMA journal_mode")) || !q.next())
        return QString();
    return q.value(0).toString().toLower();
}

void Record::close()
{
    // Answers that wait for the migration are written before the file closes; without any, it
    // stops, to run again at the next open.
    if (migrator_ && !deferred_.empty())
        migrationEnded(false);
    migrator_.reset();
    deferred_.clear();
    stopCheck();
    if (!db_.isValid())
        return;
    db_.close(); // the last connection out folds the journal back into the file
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

void Record::limitPages(int pages)
{
    if (recording())
        QSqlQuery(db_).exec(QStringLiteral("PRAGMA max_page_count=%1").arg(pages));
}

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

void Record::gameStarted(quiz::Edition edition, quiz::GameKind kind, int length, qint64 now, quiz::QuestionKind question)
{
    game_ = Pending{edition, kind, length, now, question};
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
            q.prepare(QStringLiteral("INSERT INTO games (uuid, started, edition, kind, length, question) VALUES (?, ?, ?, ?, ?, ?)"));
            q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
            q.addBindValue(game_->started);
            q.addBindValue(editionText(game_->edition));
            q.addBindValue(kindText(game_->kind));
            q.addBindValue(game_->length);
            q.addBindValue(questionText(game_->question));
            ok = step(q.exec());
            if (ok)
                gameId_ = q.lastInsertId().toLongLong();
            if (ok) {
                q.prepare(QStringLiteral("INSERT INTO totals (edition, question, played) VALUES (?, ?, 1)"
                                         " ON CONFLICT (edition, question) DO UPDATE SET played = played + 1"));
                q.addBindValue(editionText(game_->edition));
                q.addBindValue(questionText(game_->question));
                ok = step(q.exec());
            }
        }
        qint64 id = 0;
        if (ok) {
            q.prepare(QStringLiteral("INSERT INTO answers (uuid, game, at, edition, kind, country, outcome, think_ms, question)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (const QVariant &v : {QVariant(QUuid::createUuid().toString(QUuid::WithoutBraces)), QVariant(gameId_), QVariant(now),
                                      QVariant(editionText(game_->edition)),
                                      QVariant(kindText(game_->kind)), QVariant(country), QVariant(outcomeText(outcome)),
                                      QVariant(std::max<qint64>(thinkMs, 0)), QVariant(questionText(game_->question))})
                q.addBindValue(v);
            ok = step(q.exec());
            id = q.lastInsertId().toLongLong();
        }
        int box = 0;
        if (ok) {
            q.prepare(QStringLiteral("SELECT box FROM review WHERE edition = ? AND question = ? AND country = ?"));
            q.addBindValue(editionText(game_->edition));
            q.addBindValue(questionText(game_->question));
            q.addBindValue(country);
            ok = step(q.exec());
            if (ok && q.next())
                box = q.value(0).toInt();
        }
        if (ok) {
            q.prepare(QStringLiteral("INSERT INTO review (edition, question, country, box, last, asked, rights)"
                                     " VALUES (?, ?, ?, ?, ?, 1, ?)"
                                     " ON CONFLICT (edition, question, country) DO UPDATE SET box = excluded.box,"
                                     " last = excluded.last, asked = asked + 1, rights = rights + excluded.rights"));
            q.addBindValue(editionText(game_->edition));
            q.addBindValue(questionText(game_->question));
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
    q.prepare(QStringLiteral("INSERT INTO totals (edition, question, played, finished, best_score, best_time)"
                             " SELECT edition, question, 1, 1, %1, %2 FROM games WHERE id = ?"
                             " ON CONFLICT (edition, question) DO UPDATE SET finished = finished + 1,"
                             "  best_score = COALESCE(MAX(best_score, excluded.best_score), best_score, excluded.best_score),"
                             "  best_time = COALESCE(MIN(best_time, excluded.best_time), best_time, excluded.best_time)")
                  .arg(QLatin1String(schema::kGameScore), QLatin1String(schema::kGameTime)));
    q.addBindValue(id);
    if (!q.exec() || !q.exec(QStringLiteral("COMMIT")))
        return writeFailed(q.lastError());
    return true;
}

QList<CountryProgress> Record::progress(quiz::Edition edition, qint64 now, quiz::QuestionKind question)
{
    QList<CountryProgress> rows;
    settle();
    if (!recording())
        return rows;
    std::map<int, CountryProgress> by;
    for (int n : quiz::editionCountries(edition))
        by[n].country = n;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT country, box, last, asked, rights FROM review WHERE edition = ? AND question = ?"));
    q.addBindValue(editionText(edition));
    q.addBindValue(questionText(question));
    const quiz::review::LocalTime today = localTime(now);
    if (q.exec()) {
        while (q.next()) {
            auto it = by.find(q.value(0).toInt());
            if (it == by.end())
                continue;
            it->second.box = std::clamp(q.value(1).toInt(), 0, quiz::review::kBoxes);
            it->second.lastAsked = q.value(2).toLongLong();
            it->second.asked = q.value(3).toInt();
            it->second.right = q.value(4).toInt();
            it->second.wrong = it->second.asked - it->second.right;
        }
    }
    for (auto &[n, row] : by) {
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

std::vector<int> Record::due(quiz::Edition edition, qint64 now, quiz::QuestionKind question)
{
    std::vector<int> list;
    for (const CountryProgress &row : progress(edition, now, question))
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
    if (!q.exec(QStringLiteral("SELECT id, started, ended, edition, kind, length, rights, errors, passes, question"
                               " FROM games %1 ORDER BY started DESC, id DESC LIMIT %2")
                    .arg(where)
                    .arg(limit)))
        return list;
    while (q.next()) {
        GameSummary g;
        g.id = q.value(0).toLongLong();
        g.started = q.value(1).toLongLong();
        if (!q.value(2).isNull())
            g.ended = q.value(2).toLongLong();
        g.edition = editionOf(q.value(3).toString());
        g.kind = kindOf(q.value(4).toString());
        g.length = q.value(5).toInt();
        g.rights = q.value(6).toInt();
        g.errors = q.value(7).toInt();
        g.passes = q.value(8).toInt();
        g.question = questionOf(q.value(9).toString());
        list.append(g);
    }
    return list;
}

QList<GameSummary> Record::lastGames(int count, quiz::QuestionKind question)
{
    // The key is one of our own three words, never outside text.
    return games(QStringLiteral("WHERE question = '%1'").arg(questionText(question)), count);
}

Figures Record::figures(quiz::QuestionKind question)
{
    Figures f;
    settle();
    if (!recording())
        return f;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT edition, played, finished, best_score, best_time FROM totals WHERE question = ?"));
    q.addBindValue(questionText(question));
    if (q.exec())
        while (q.next()) {
            const int e = int(editionOf(q.value(0).toString()));
            f.played += q.value(1).toInt();
            f.finished += q.value(2).toInt();
            if (!q.value(3).isNull())
                f.bestScore[e] = q.value(3).toInt();
            if (!q.value(4).isNull())
                f.bestTime[e] = q.value(4).toLongLong();
        }
    return f;
}

QByteArray Record::csv(quiz::Edition edition, qint64 now, quiz::QuestionKind question, quiz::Language language)
{
    finishMigration(); // a file asked for is worth the wait
    // Each column's name on its own, so that no translation can add a column.
    const QString columns[] = {
        QCoreApplication::translate("Record", "pays", "the export's column: the country's name"),
        QCoreApplication::translate("Record", "questions", "the export's column: what was asked of it"),
        QCoreApplication::translate("Record", "demandé", "the export's column: how many times it was asked"),
        QCoreApplication::translate("Record", "juste", "the export's column: how many right answers"),
        QCoreApplication::translate("Record", "faux", "the export's column: how many wrong, passed or shown"),
        QCoreApplication::translate("Record", "dernière fois", "the export's column: when it was last asked"),
        QCoreApplication::translate("Record", "niveau", "the export's column: how well it is known"),
    };
    QStringList header;
    for (const QString &column : columns)
        header.append(csvField(column));
    QString text = header.join(QLatin1Char(',')) + QLatin1String("\r\n");
    const QString asked = csvField(questionName(question));
    for (const CountryProgress &row : progress(edition, now, question)) {
        const QString name = QString::fromUtf8(quiz::oneLineCaption(row.country, edition, language));
        // Dates and figures stay as a spreadsheet reads them in any language.
        const QString last = row.lastAsked ? QDateTime::fromMSecsSinceEpoch(row.lastAsked).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                           : QString();
        text += QStringList{csvField(name), asked, QString::number(row.asked), QString::number(row.right),
                            QString::number(row.wrong), last, csvField(levelName(row.level))}
                    .join(QLatin1Char(','))
                + QLatin1String("\r\n");
    }
    return text.toUtf8();
}

bool Record::clear()
{
    finishMigration(); // what it forgets includes what waited for it
    settle();
    if (!recording())
        return false;
    QSqlQuery q(db_);
    // The class server forgets them too, when next reached; what was fetched from it is gone.
    for (const char *statement : {"BEGIN IMMEDIATE", "DELETE FROM answers", "DELETE FROM review", "DELETE FROM games",
                                  "DELETE FROM totals", "INSERT OR REPLACE INTO sync VALUES ('forget', '1')",
                                  "DELETE FROM sync WHERE key = 'fetched'", "COMMIT"}) {
        if (!q.exec(QLatin1String(statement))) {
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
                             " a.question FROM answers a JOIN games g ON g.id = a.game WHERE a.sent = 0 ORDER BY a.id LIMIT ?"));
    q.addBindValue(limit);
    if (!q.exec())
        return list;
    while (q.next()) {
        SharedAnswer a = sharedAnswerFrom(q);
        a.question = q.value(10).toString();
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
    game.prepare(QStringLiteral("INSERT INTO games (uuid, started, edition, kind, length, question) VALUES (?, ?, ?, ?, ?, ?)"));
    insert.prepare(QStringLiteral("INSERT OR IGNORE INTO answers (uuid, game, at, edition, kind, country, outcome, think_ms, question, sent)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    std::map<QString, qint64> games;
    std::set<qint64> touchedGames;
    std::set<std::tuple<QString, QString, int>> touched; // edition, question, country
    std::set<std::pair<QString, QString>> touchedTotals;  // edition, question
    int added = 0;
    const auto fail = [&](const QSqlQuery &failed) {
        writeFailed(failed.lastError());
        return 0;
    };
    for (const SharedAnswer &a : answers) {
        // What the server sends is outside input: a row that is not an answer is left out.
        if (QUuid(a.id).isNull() || QUuid(a.game).isNull() || !editionFrom(a.edition) || !kindFrom(a.kind)
            || !questionFrom(a.question) || !outcomeFrom(a.outcome) || a.country < 1 || a.country > 54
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
                                          QVariant(a.gameLength), QVariant(a.question)})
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
                                  QVariant(a.question)})
            insert.addBindValue(v);
        if (!insert.exec())
            return fail(insert);
        if (insert.numRowsAffected() == 1) {
            ++added;
            touchedGames.insert(it->second);
            touched.insert({a.edition, a.question, a.country});
            touchedTotals.insert({a.edition, a.question});
        }
    }
    // The games' counts from their answers; one with every country answered ended with its last.
    // A game keeps the edition and question of its first answer, as one played here does.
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
    replay.prepare(QStringLiteral("SELECT outcome, at FROM answers WHERE edition = ? AND country = ? AND question = ? ORDER BY at, id"));
    box.prepare(QStringLiteral("INSERT OR REPLACE INTO review (edition, question, country, box, last, asked, rights)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const auto &[edition, question, country] : touched) {
        replay.addBindValue(edition);
        replay.addBindValue(country);
        replay.addBindValue(question);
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
        for (const QVariant &v : {QVariant(edition), QVariant(question), QVariant(country), QVariant(b), QVariant(last),
                                  QVariant(asked), QVariant(rights)})
            box.addBindValue(v);
        if (!box.exec())
            return fail(box);
    }
    // The figures of each touched edition and question, from its games as the first count made them.
    QSqlQuery totals(db_);
    totals.prepare(QStringLiteral("INSERT OR REPLACE INTO totals (edition, question, played, finished, best_score, best_time)"
                                  " SELECT edition, question, %1 FROM games WHERE edition = ? AND question = ? GROUP BY edition, question")
                       .arg(schema::totalsOfGames()));
    for (const auto &[edition, question] : touchedTotals) {
        totals.addBindValue(edition);
        totals.addBindValue(question);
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
