// SPDX-License-Identifier: GPL-3.0-or-later
// What every connection of the record shares: how long it waits for another copy, what an
// SQLite error meant, and the SQLite handle beneath Qt's connection.
#pragma once

#include "sqliteapi.h"

#include <QSqlDatabase>

class QSqlError;

namespace record {

constexpr int kBusyTimeoutMs = 3000;

// Another copy held the file longer than the timeout.
bool isBusy(const QSqlError &error);
// The file is damaged or not a database at all.
bool isDamage(const QSqlError &error);
// A row broke a constraint (its game was forgotten meanwhile).
bool isConstraint(const QSqlError &error);

// A connection of that name to the file, waiting kBusyTimeoutMs for another copy; the caller
// opens it. Invalid without Qt's SQLite driver.
QSqlDatabase addConnection(const QString &name, const QString &path);

// Null where the driver is not SQLite's.
sqlite3 *handleOf(const QSqlDatabase &db);

} // namespace record
