// SPDX-License-Identifier: GPL-3.0-or-later
// The class server against a real PostgreSQL started here (as the tests start it): the reads
// behind "Ma classe" for a class of 35 pupils with 20,000 answers each (700,000 rows), read as
// the teacher (row-level security and all), with the plans PostgreSQL ran, and the sending of
// 1,000 waiting answers.
//   bench/bench_classserver          (skips, saying why, where PostgreSQL cannot be started)
//   PLANS=1 bench/bench_classserver  the plans too, timed with the measuring on
#include "classserver.h"
#include "pgcluster.h"
#include "record.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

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
    pg.admin(roles + QStringLiteral("CREATE ROLE eleve36 LOGIN PASSWORD 'p' IN ROLE quelmar_eleve; CREATE ROLE prof LOGIN PASSWORD 'prof-secret' IN ROLE quelmar_enseignant;"
                                    "INSERT INTO quelmar.classes VALUES ('CM2', 'prof', '{%1}')")
                         .arg(pupils.join(QLatin1Char(','))));
    QElapsedTimer clock;
    clock.start();
    // 20,000 answers a pupil over a year: games of 53, one answer every 20 s within a game; six
    // games in ten ask where the countries are, three their capitals, one their flags. One
    // statement a pupil, as a machine's batches would come, the summaries kept as they go.
    QString fill;
    for (int p = 1; p <= 35; ++p)
        fill += QStringLiteral(
                    "INSERT INTO quelmar.answers (id, pupil, game, game_started, game_length, at, edition, kind, country, outcome,"
                    " think_ms, question)"
                    " SELECT gen_random_uuid(), 'eleve%1', md5('%1-' || (i / 53)::text)::uuid,"
                    " 1765000000000 + (i / 53)::bigint * 86400000, 53, 1765000000000 + (i / 53)::bigint * 86400000 + (i %% 53) * 20000,"
                    " '1993-2011', 'full', 1 + (i * 7 + %2) %% 53, CASE (i * 13 + %2 * 5) %% 11 WHEN 0 THEN 'wrong' WHEN 1 THEN 'passed' ELSE 'right' END,"
                    " 1500, (ARRAY['pays', 'pays', 'pays', 'pays', 'pays', 'pays', 'capitales', 'capitales', 'capitales', 'drapeaux'])[1 + (i / 53) %% 10]"
                    " FROM generate_series(0, 19999) i;")
                    .arg(p, 2, 10, QLatin1Char('0'))
                    .arg(p)
                    .replace(QLatin1String("%%"), QLatin1String("%"));
    pg.admin(fill + QStringLiteral("ANALYZE quelmar.answers; ANALYZE quelmar.summary; ANALYZE quelmar.games"));
    std::printf("filled 700,000 answers in %.1f s (%s summary rows, %s games)\n", clock.elapsed() / 1000.0,
                qPrintable(pg.admin(QStringLiteral("SELECT count(*) FROM quelmar.summary"))),
                qPrintable(pg.admin(QStringLiteral("SELECT count(*) FROM quelmar.games"))));

    QTemporaryDir work;
    QFile service(work.filePath(QStringLiteral("pg_service.conf")));
    service.open(QIODevice::WriteOnly);
    service.write(QStringLiteral("[quelmar]\nhost=127.0.0.1\nport=%1\ndbname=quelmar\nuser=prof\n").arg(pg.port()).toUtf8());
    service.close();
    QFile pass(work.filePath(QStringLiteral("pgpass")));
    pass.open(QIODevice::WriteOnly);
    pass.write("127.0.0.1:*:quelmar:prof:prof-secret\n127.0.0.1:*:quelmar:eleve36:p\n");
    pass.close();
    pass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qputenv("PGSERVICEFILE", service.fileName().toLocal8Bit());
    qputenv("PGPASSFILE", pass.fileName().toLocal8Bit());
    qputenv("PGSYSCONFDIR", work.path().toLocal8Bit());

    // With PLANS=1, each statement once, and the plan PostgreSQL ran for it (auto_explain, which
    // the teacher's role loads), as a notice on the standard error.
    const bool plans = qEnvironmentVariableIntValue("PLANS") == 1;
    if (plans)
        pg.admin(QStringLiteral("ALTER ROLE prof SET session_preload_libraries = 'auto_explain';"
                                "ALTER ROLE prof SET auto_explain.log_min_duration = 0;"
                                "ALTER ROLE prof SET auto_explain.log_analyze = on;"
                                "ALTER ROLE prof SET auto_explain.log_level = 'notice'"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench"));
        db.setConnectOptions(QStringLiteral("service=quelmar"));
        if (!db.open()) {
            std::printf("cannot connect: %s\n", qPrintable(db.lastError().text()));
            return 1;
        }
        const auto measure = [&db, plans](const char *what, record::ClassFilter filter) {
            QList<qint64> times;
            record::ClassView view;
            std::fflush(stdout);
            for (int run = 0; run < (plans ? 1 : 11); ++run) {
                view = record::readClassView(db, filter);
                times.append(view.elapsedMs);
            }
            std::fflush(stderr);
            std::sort(times.begin(), times.end());
            std::printf("Ma classe, %s: median %lld ms (min %lld, max %lld); %d pupils, %lld known by the first%s%s\n", what,
                        times[times.size() / 2], times.first(), times.last(), int(view.pupils.size()),
                        view.pupils.isEmpty() ? 0LL : qlonglong(view.pupils[0].known), view.error.isEmpty() ? "" : "; error: ",
                        qPrintable(view.error));
        };
        record::ClassFilter filter;
        filter.now = 1765000000000 + 378LL * 86400000; // the day after the last game
        measure("the whole map, where the countries are, 35 pupils, 700,000 answers", filter);
        filter.question = QStringLiteral("drapeaux");
        measure("the flags", filter);
        filter.question = QStringLiteral("pays");
        filter.countries = {1, 2, 3, 4, 5, 6, 7, 8};
        filter.from = 1765000000000 + 200LL * 86400000;
        measure("8 countries between two dates (the last half year), from the answers", filter);
        filter.countries.clear();
        filter.from = 1;
        measure("the whole map between two dates (the whole year), from the answers", filter);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));

    // 1,000 answers waiting in the record of a pupil with none on the server yet, sent from the moment the link starts.
    service.open(QIODevice::WriteOnly | QIODevice::Truncate);
    service.write(QStringLiteral("[quelmar]\nhost=127.0.0.1\nport=%1\ndbname=quelmar\nuser=eleve36\n").arg(pg.port()).toUtf8());
    service.close();
    record::Record r(work.filePath(QStringLiteral("progres.sqlite")));
    r.open();
    for (int i = 0; i < 1000; ++i) {
        if (i % 53 == 0)
            r.gameStarted(quiz::Edition::Today, quiz::GameKind::Full, 54, 1797336000000 + i * 1000);
        r.answer(1 + i % 54, quiz::Outcome::Right, 1797336000000 + i * 1000 + 500, 300);
    }
    record::ClassLink link(r);
    link.setInterval(100000);
    clock.restart();
    link.start();
    while (r.unsentCount() > 0 && clock.elapsed() < 60000)
        QTest::qWait(5);
    std::printf("1,000 waiting answers sent in %lld ms (%d left)\n", clock.elapsed(), r.unsentCount());
    return 0;
}
