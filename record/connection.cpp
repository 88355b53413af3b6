// SPDX-License-Identifier: GPL-3.0-or-later
#include "connection.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

namespace record {
namespace {

// SQLite's primary result codes that matter here.
constexpr int kSqliteBusy = 5, kSqliteLocked = 6, kSqliteCorrupt = 11, kSqliteConstraint = 19, kSqliteNotADb = 26;

int code(const QSqlError &error)
{
    // For example 517, a busy snapshot, gives 5 and counts as busy. Text that is not a number
    // gives 0, which matches none of the codes above.
    return error.nativeErrorCode().toInt() & 0xFF; // the primary code of an extended one
}

} // namespace

bool isBusy(const QSqlError &error)
{
    return code(error) == kSqliteBusy || code(error) == kSqliteLocked;
}

bool isDamage(const QSqlError &error)
{
    return code(error) == kSqliteCorrupt || code(error) == kSqliteNotADb;
}

bool isConstraint(const QSqlError &error)
{
    return code(error) == kSqliteConstraint;
}

QSqlDatabase addConnection(const QString &name, const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (db.isValid()) {
        db.setDatabaseName(path);
        // Set before the caller opens the connection, because Qt reads these options only on
        // opening.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    }
    return db;
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    // The type name is checked before the cast below, which would misread another driver's handle.
    // The variant stores the pointer itself, so constData gives a pointer to that pointer.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

} // namespace record
