// SPDX-License-Identifier: GPL-3.0-or-later
// "Ma classe" with its homework against a real PostgreSQL started here (as the tests start it):
// 35 pupils with 20,000 answers each (700,000 rows) and 20 pieces of work, some done, some
// tried; the class's view and the state of every piece read as the teacher, row-level
// security and all. The goal: under 300 ms together.
//   bench/bench_homework          (skips, saying why, where PostgreSQL cannot be started)
#include "classserver.h"
#include "homework.h"
#include "pgcluster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PgCluster pg;
    QString why;
    if (!pg.start(&why)) {
        std::printf("SKIP: PostgreSQL cannot be started here: %s\n", qPrintable(why));
        return 0;
    }
    QStringList pupils;
    QString roles;
    for (int i = 1; i <= 35; ++i) {
        pupils.append(QStringLiteral("eleve%1").arg(i, 2, 10, QLatin1Char('0')));
        roles += QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'p' IN ROLE quelmar_eleve;").arg(pupils.last());
    }
    pg.admin(roles + QStringLiteral("CREATE ROLE prof LOGIN PASSWORD 'prof-secret' IN ROLE quelmar_enseignant;"
                                    "INSERT INTO quelmar.classes VALUES ('CM2', 'prof', '{%1}')")
                         .arg(pupils.join(QLatin1Char(','))));
    QElapsedTimer clock;
    clock.start();
    // As bench_classserver fills it: games of 53 over a year, most asking where the countries are.
    QString fill;
    for (int p = 1; p <= 35; ++p)
        fill += QStringLiteral(
                    "INSERT INTO quelmar.answers (id, pupil, game, game_started, game_length, at, edition, kind, country, outcome,"
                    " think_ms, question)"
                    " SELECT gen_random_uuid(), 'eleve%1', md5('%1-' || (i / 53)::text)::uuid,"
                    " 1765000000000 + (i / 53)::bigint * 86400000, 53, 1765000000000 + (i / 53)::bigint * 86400000 + (i %% 53) * 20000,"
                    " '1993-2011', 'full', 1 + (i * 7 + %2) %% 53, CASE (i * 13 + %2 * 5) %% 11 WHEN 0 THEN 'wrong' ELSE 'right' END,"
                    " 1500, (ARRAY['pays', 'pays', 'pays', 'pays', 'pays', 'pays', 'capitales', 'capitales', 'capitales', 'drapeaux'])[1 + (i / 53) %% 10]"
                    " FROM generate_series(0, 19999) i;")
                    .arg(p, 2, 10, QLatin1Char('0'))
                    .arg(p)
                    .replace(QLatin1String("%%"), QLatin1String("%"));
    // Twenty pieces of work set over the year (set by the teacher as the checks would let them
    // be set then), each done by a few pupils.
    fill += QStringLiteral(
        "ALTER TABLE quelmar.homework DISABLE TRIGGER homework_checked;"
        "INSERT INTO quelmar.homework (class, edition, region, question, answer, goal, max_errors, due, set_by, created)"
        " SELECT 'CM2', '1993-2011', (ARRAY['all', 'west', 'north', 'east'])[1 + w %% 4],"
        " (ARRAY['pays', 'capitales', 'drapeaux'])[1 + w %% 3], 'click', 'errors', 3, date '2026-01-01' + w * 14, 'prof',"
        " timestamptz '2025-12-01' + w * interval '14 days' FROM generate_series(0, 19) w;"
        "ALTER TABLE quelmar.homework ENABLE TRIGGER homework_checked;"
        "INSERT INTO quelmar.homework_done (work, pupil, at)"
        " SELECT h.id, p, 1765000000000 FROM quelmar.homework h, unnest((SELECT pupils FROM quelmar.classes)) p"
        " WHERE hashtext(h.id::text || p) %% 3 = 0;")
                .replace(QLatin1String("%%"), QLatin1String("%"));
    pg.admin(fill + QStringLiteral("ANALYZE quelmar.answers; ANALYZE quelmar.summary; ANALYZE quelmar.games;"
                                   "ANALYZE quelmar.homework; ANALYZE quelmar.homework_done"));
    std::printf("filled 700,000 answers, 20 pieces of work and %s marks in %.1f s\n",
                qPrintable(pg.admin(QStringLiteral("SELECT count(*) FROM quelmar.homework_done"))), clock.elapsed() / 1000.0);

    QTemporaryDir work;
    QFile service(work.filePath(QStringLiteral("pg_service.conf")));
    service.open(QIODevice::WriteOnly);
    service.write(QStringLiteral("[quelmar]\nhost=127.0.0.1\nport=%1\ndbname=quelmar\nuser=prof\n").arg(pg.port()).toUtf8());
    service.close();
    QFile pass(work.filePath(QStringLiteral("pgpass")));
    pass.open(QIODevice::WriteOnly);
    pass.write("127.0.0.1:*:quelmar:prof:prof-secret\n");
    pass.close();
    pass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qputenv("PGSERVICEFILE", service.fileName().toLocal8Bit());
    qputenv("PGPASSFILE", pass.fileName().toLocal8Bit());
    qputenv("PGSYSCONFDIR", work.path().toLocal8Bit());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench"));
        db.setConnectOptions(QStringLiteral("service=quelmar"));
        if (!db.open()) {
            std::printf("cannot connect: %s\n", qPrintable(db.lastError().text()));
            return 1;
        }
        record::ClassFilter filter;
        filter.now = 1765000000000 + 378LL * 86400000;
        QList<qint64> times;
        record::WorkView view;
        record::ClassView classView;
        for (int run = 0; run < 11; ++run) {
            QElapsedTimer t;
            t.start();
            classView = record::readClassView(db, filter);
            view = record::readWorkView(db, QStringLiteral("CM2"));
            times.append(t.elapsed());
        }
        std::sort(times.begin(), times.end());
        int done = 0, tried = 0;
        for (const record::WorkStatus &s : view.work) {
            done += int(s.done.size());
            tried += int(s.tried.size());
        }
        std::printf("Ma classe with its homework, 35 pupils, 20 pieces of work, 700,000 answers: median %lld ms (min %lld, max %lld);"
                    " %d pieces, %d done, %d tried%s%s%s\n",
                    times[times.size() / 2], times.first(), times.last(), int(view.work.size()), done, tried,
                    view.error.isEmpty() && classView.error.isEmpty() ? "" : "; error: ", qPrintable(view.error),
                    qPrintable(classView.error));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return 0;
}
