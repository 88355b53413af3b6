// SPDX-License-Identifier: GPL-3.0-or-later
// The ground the class server's tests share: one real PostgreSQL for the whole program, with
// the school's schema, three pupils and a teacher in two classes; a folder of each test's own
// where this machine joins the server as a login; and answers given in games of the whole map.
#pragma once

#include "classserver.h"
#include "pgcluster.h"
#include "record.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The base of each program's test class, which calls startServer, startTest and endTest from
// its initTestCase, init and cleanup.
class ClassServerTest : public QObject {
protected:
    static constexpr qint64 kNoon = 1797336000000; // 2026-12-16 12:00 UTC
    static constexpr const char *kPasswords[][2] = {{"alice", "alice-secret"}, {"bob", "bob-secret"},
                                                    {"carole", "carole-secret"}, {"mme_martin", "martin-secret"}};

    static QString password(const QString &user)
    {
        for (const auto &[name, secret] : kPasswords)
            if (user == QLatin1String(name))
                return QLatin1String(secret);
        return QString();
    }

    // Answers given in games of the whole map, one after another.
    static void give(record::Record &r, int count, qint64 at, int first = 0)
    {
        for (int i = first; i < first + count; ++i) {
            if (i % 53 == 0 || i == first)
                r.gameStarted(quiz::Edition::Africa1993, quiz::GameKind::Full, 53, at + i * 1000);
            r.answer(1 + i % 53, i % 3 ? quiz::Outcome::Right : quiz::Outcome::Wrong, at + i * 1000 + 500, 400);
            if (i % 53 == 52)
                r.gameEnded(at + i * 1000 + 600);
        }
    }

    // The server, its roles and classes, once for the program; skipped with the reason where
    // it cannot be had.
    void startServer()
    {
        QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            noServer_ = QStringLiteral("Qt's PostgreSQL driver is not installed (libqt6sql6-psql)");
        else if (!pg_.start(&noServer_))
            noServer_.prepend(QStringLiteral("PostgreSQL cannot be started here: "));
        if (!noServer_.isEmpty()) {
            qInfo("%s", qPrintable(noServer_));
            return;
        }
        QString users;
        for (const auto &[name, secret] : kPasswords)
            users += QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE %3;")
                         .arg(QLatin1String(name), QLatin1String(secret),
                              QLatin1String(qstrcmp(name, "mme_martin") == 0 ? "quelmar_enseignant" : "quelmar_eleve"));
        pg_.admin(users);
        pg_.admin(QStringLiteral("INSERT INTO quelmar.classes VALUES ('CM2 A', 'mme_martin', '{alice,bob}'),"
                                 " ('CM2 B', 'm_durand', '{carole}')"));
        // Running the school's file again changes nothing.
        QString out;
        QVERIFY2(pg_.psqlFile(QStringLiteral(QUELMAR_SOURCE_DIR "/classroom/classe.sql"), &out), qPrintable(out));
        QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.classes")), QStringLiteral("2"));
    }

    void startTest()
    {
        if (!noServer_.isEmpty())
            QSKIP(qPrintable(noServer_));
        work_ = std::make_unique<QTemporaryDir>();
        qputenv("PGSYSCONFDIR", work_->path().toLocal8Bit()); // no machine-wide service file
        pg_.admin(QStringLiteral("DELETE FROM quelmar.answers"));
    }

    void endTest()
    {
        qunsetenv("PGSERVICEFILE");
        qunsetenv("PGPASSFILE");
        work_.reset();
    }

    // This machine joins as a login: a service file with no password in it, and the password
    // in a file of libpq's own, of mode 0600 unless told otherwise.
    void join(const QString &user, const QString &secret, int port = 0, QFileDevice::Permissions mode = {})
    {
        const QString service = work_->filePath(QStringLiteral("pg_service.conf"));
        const QString pass = work_->filePath(QStringLiteral("pgpass"));
        QFile s(service);
        QVERIFY(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
        s.write(QStringLiteral("# the school's server\n[quelmar]\nhost=127.0.0.1\nport=%1\ndbname=quelmar\nuser=%2\n")
                    .arg(port ? port : pg_.port())
                    .arg(user)
                    .toUtf8());
        s.close();
        QFile p(pass);
        QVERIFY(p.open(QIODevice::WriteOnly | QIODevice::Truncate));
        p.write(QStringLiteral("127.0.0.1:*:quelmar:%1:%2\n").arg(user, secret).toUtf8());
        p.close();
        p.setPermissions(mode ? mode : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("PGSERVICEFILE", service.toLocal8Bit());
        qputenv("PGPASSFILE", pass.toLocal8Bit());
    }

    QString recordPath(const QString &name) { return work_->filePath(name + QStringLiteral(".sqlite")); }
    int onServer(const QString &pupil)
    {
        return pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.answers WHERE pupil = '%1'").arg(pupil)).toInt();
    }
    bool waitSent(record::Record &r, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (r.unsentCount() > 0 && t.elapsed() < ms)
            QTest::qWait(50);
        return r.unsentCount() == 0;
    }

    PgCluster pg_;
    QString noServer_;
    std::unique_ptr<QTemporaryDir> work_;
};
