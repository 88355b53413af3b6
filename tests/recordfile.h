// SPDX-License-Identifier: GPL-3.0-or-later
// A record's file as the record's tests make and read it: statements run on it through a
// connection of the test's own, the files set aside beside it, and one game played into it.
#pragma once

#include "record.h"

#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace recordfile {

// Runs statements on a file through a connection of the test's own.
inline QVariant sql(const QString &path, const QStringList &statements)
{
    QVariant last;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot open %s", qPrintable(path));
        QSqlQuery q(db);
        for (const QString &s : statements) {
            if (!q.exec(s))
                qWarning("%s: %s", qPrintable(s), qPrintable(q.lastError().text()));
            if (q.next())
                last = q.value(0);
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return last;
}

inline QStringList asideFiles(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("progres.sqlite*.damaged-*"), QStringLiteral("progres.sqlite*.newer-*")},
                               QDir::Files | QDir::System, QDir::Name);
}

// One game of three answers; the ids the record acknowledged.
inline QList<qint64> play(record::Record &r, qint64 at)
{
    QList<qint64> ids;
    r.gameStarted(quiz::Edition::Africa1993, quiz::GameKind::Full, 53, at);
    for (auto [country, outcome] : {std::pair{1, quiz::Outcome::Right}, {2, quiz::Outcome::Wrong}, {3, quiz::Outcome::Passed}})
        if (auto id = r.answer(country, outcome, at += 1000, 900))
            ids.append(*id);
    return ids;
}

inline const qint64 kNoon = QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();

} // namespace recordfile
