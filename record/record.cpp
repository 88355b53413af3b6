// SPDX-License-Identifier: GPL-3.0-or-later
// The record's file: opened, made or migrated, set aside when bad, traced and closed.
#include "record.h"

#include "backgroundwork.h"
#include "connection.h"
#include "filelock.h"
#include "log.h"
#include "schema.h"
#include "userfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace record {
namespace {

// Takes the record from a path to an open database, and back to closed. open() leaves the work to
// tryOpen() and acts on its verdict: Bad sets the file and its journals aside and tries once more,
// Unusable stops recording with the reason in whyNot_, and Migrating leaves the file to a
// Migrator. In tryOpen() the order matters: the file itself, the network lock, the version, and
// only then the journal mode and the schema. Since recording() just asks whether db_ is open,
// failures end in close().
const char *const kSuffixes[] = {"", "-wal", "-shm", "-journal"};

// Qt finds a connection by its name, so each Record takes a number of its own; the first is
// quelmar-record-1.
int connections = 0;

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
    // A later call opens nothing: it reports whether the record is open or still migrating.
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
    // The tag is chosen from the first words of why, so they must stay the same here and where
    // tryOpen() writes them.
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
    // The connection and the background check must be done with the files before these are set
    // aside.
    close();
    // For the log only: progres.sqlite set aside as damaged shows as progres.sqlite.damaged-*.
    const QString aside = QStringLiteral("%1.%2-*").arg(QFileInfo(path_).fileName(), tag);
    if (!setAsideAll(tag)) {
        stop(QStringLiteral("%1 is %2 and cannot be set aside").arg(path_, why));
        return false;
    }
    qCWarning(lcQuelmar, "setting aside %s (%s) as %s; a new record begins", qUtf8Printable(path_),
              qUtf8Printable(why), qUtf8Printable(aside));
    QString again;
    // One retry only: a second Bad stops the record instead of setting files aside again.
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
        // exists() follows links and is false for one whose target is gone, hence the separate
        // test for a link.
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
    // An empty file skips these tests: SQLite takes it for a new database, at version 0.
    if (info.exists() && info.size() > 0) {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("cannot read %1: %2").arg(path_, file.errorString());
            return Opened::Unusable;
        }
        // The length is given because the header's 16th byte is a zero, where a plain C string
        // would end.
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
    // Reads q's last error, so it must be called before q runs anything else. Only damage gives
    // Bad and has the file set aside; other errors leave it in place.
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
            // Unusable, not Bad: the file is in use and must stay where it is.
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
    // The read must end here: SQLite cannot switch to or from write-ahead while a statement is
    // still reading.
    q.finish();
    // A new file passes with version 0 and no tables, whatever its id. With another id, version 3,
    // or version 0 with two tables, is refused.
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
    // SQLite keeps this setting per connection, not in the file, so it is set at each opening.
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));

    if (version > 0 && version < kSchemaVersion && migrate_ == Migrate::InBackground) {
        q.finish();
        // db_ is emptied before its name is removed, as Qt warns while a copy of the connection
        // remains. The migrator gets a name of its own, and recording() is false while it works.
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
        migrator_ = std::make_unique<Migrator>(this, path_, connection_ + QStringLiteral("-migration"), version);
        return Opened::Migrating;
    }
    // Version 0 gets a new schema, 1 to 6 are migrated at once, 7 is used as it is.
    const bool ready = version == 0 ? createSchema() : version < kSchemaVersion ? migrate(version) : true;
    if (!ready) {
        const QSqlError error = db_.lastError();
        *why = QStringLiteral("cannot write it: %1").arg(error.text());
        return isDamage(error) ? Opened::Bad : Opened::Unusable;
    }
    // On a network folder holdWhole() has already checked the pages.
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
    // SQLite keeps the address of trace_, not a copy. It holds because a Record can be neither
    // copied nor moved, and its destructor closes the database first.
    sql->trace_v2(
        handle, SQLITE_TRACE_STMT,
        [](unsigned, void *context, void *statement, void *text) {
            if (qstrncmp(static_cast<const char *>(text), "--", 2) == 0) // a trigger's
                return 0;
            // The text is allocated by SQLite, so SQLite's own free must release it.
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
    // Acts at once on an open record; tryOpen() installs the trace again on a connection it opens
    // later.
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
    // close() may run twice, from stop() and then the destructor; the second time there is nothing
    // left to close.
    if (!db_.isValid())
        return;
    db_.close(); // the last connection out folds the journal back into the file
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

void Record::limitPages(int pages)
{
    // The limit belongs to this connection, so it is set after open() and is gone at the next
    // opening.
    if (recording())
        QSqlQuery(db_).exec(QStringLiteral("PRAGMA max_page_count=%1").arg(pages));
}

} // namespace record
