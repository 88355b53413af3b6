// SPDX-License-Identifier: GPL-3.0-or-later
#include "backgroundwork.h"

#include "connection.h"
#include "schema.h"

#include <QFile>
#include <QSqlError>

namespace record {

// The encoded path is captured by value, so the job holds its own copy. job is the last member:
// result and detail are built before it and destroyed after it.
Record::Check::Check(const QString &path)
    : job([this, file = QFile::encodeName(path)](InterruptibleJob &self) { run(self, file); })
{
}

void Record::Check::run(InterruptibleJob &self, const QByteArray &file)
{
    const SqliteApi *const sql = sqliteApi();
    sqlite3 *handle = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file gives an error, not a new empty database; any
    // failure to open leaves the result Unknown.
    int rc = sql ? sql->open_v2(file.constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) : SQLITE_ERROR;
    Result r = Unknown;
    QString text;
    if (rc == SQLITE_OK) {
        sql->busy_timeout(handle, kBusyTimeoutMs);
        sqlite3_stmt *statement = nullptr;
        // A handle that cannot be lent counts as an interrupted check: neither branch below
        // matches, so nothing is reported as damage.
        rc = self.lend(handle) ? sql->prepare_v2(handle, "PRAGMA quick_check", -1, &statement, nullptr) : SQLITE_INTERRUPT;
        if (rc == SQLITE_OK)
            rc = sql->step(statement);
        if (rc == SQLITE_ROW) {
            text = QString::fromUtf8(reinterpret_cast<const char *>(sql->column_text(statement, 0)));
            r = text == QLatin1String("ok") ? Ok : Damaged;
        } else if ((rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB) {
            // Damage can also come as an error, extended codes included: 267 & 0xFF is 11,
            // SQLITE_CORRUPT. The message belongs to the connection, so it is copied before the
            // close.
            text = QString::fromUtf8(sql->errmsg(handle));
            r = Damaged;
        }
        sql->finalize(statement);
    }
    // Taken back before the close, since interrupting a closed connection is undefined.
    self.release();
    if (sql)
        sql->close_v2(handle);
    detail = text;
    result = r;
}

Record::Migrator::Migrator(Record *record, const QString &path, const QString &connection, int from)
    : job([=, this](InterruptibleJob &self) {
          {
              // Made inside the job because a Qt connection belongs to the thread that created it.
              // The inner block destroys db before removeDatabase, which needs the connection to
              // be out of use.
              QSqlDatabase db = addConnection(connection, path);
              if (db.open()) {
                  ok = self.lend(handleOf(db)) && schema::migrate(db, from, &self.stopping());
                  self.release();
              }
              const QSqlError error = db.lastError();
              why = error.text();
              damaged = isDamage(error);
              db.close();
          }
          QSqlDatabase::removeDatabase(connection);
          // Read once the job is done: migrationEnded waits for that first.
          QMetaObject::invokeMethod(&guard, [record] { record->migrationEnded(true); }, Qt::QueuedConnection);
      })
{
}

void Record::stopCheck()
{
    check_.reset();
}

void Record::settle()
{
    if (!check_ || !check_->done())
        return;
    // Copied out first, as the reset destroys the Check that holds them. Unknown is treated like
    // Ok: the file stays in place.
    const bool damaged = check_->result == Check::Damaged;
    const QString detail = check_->detail;
    check_.reset();
    if (damaged && recording()) {
        gameId_ = 0; // the game being played goes on in the new record
        setAsideAndReopen(QStringLiteral("damaged"), QStringLiteral("damaged (%1)").arg(detail.left(80)));
    }
}

void Record::finishCheck()
{
    if (check_) {
        check_->wait();
        settle();
    }
}

void Record::finishMigration()
{
    if (migrator_) {
        migrator_->wait();
        migrationEnded(true);
    }
}

void Record::migrationEnded(bool notify)
{
    // The posted call and finishMigration both lead here; whichever comes first clears migrator_,
    // and a later one finds nothing to do.
    if (!migrator_)
        return;
    migrator_->wait();
    const bool ok = migrator_->ok, damaged = migrator_->damaged;
    QString why = migrator_->why;
    migrator_.reset();
    // Only a migration that succeeded is followed by an opening. Otherwise damage leads to a new
    // record, and any other failure to stop().
    const Opened opened = ok ? tryOpen(&why) : damaged ? Opened::Bad : Opened::Unusable;
    if (opened == Opened::Bad)
        setAsideAndReopen(QStringLiteral("damaged"), QStringLiteral("damaged (%1)").arg(why.left(80)));
    else if (opened != Opened::Ok)
        stop(QStringLiteral("cannot bring %1 to this version: %2").arg(path_, why));
    else
        whyNot_.clear();
    replayDeferred();
    if (notify && migrated_)
        migrated_();
}

// The answers given meanwhile go in as they came, each with its game.
void Record::replayDeferred()
{
    // Moved out and cleared before the loop, so that an event deferred again during the replay
    // cannot alter the vector being walked.
    const std::vector<Deferred> events = std::move(deferred_);
    deferred_.clear();
    for (const Deferred &event : events) {
        switch (event.what) {
        case Deferred::Started:
            game_ = event.game;
            gameId_ = 0;
            break;
        case Deferred::Answered:
            answer(event.country, event.outcome, event.now, event.thinkMs);
            break;
        case Deferred::Ended:
            gameEnded(event.now);
            break;
        }
    }
}

} // namespace record
