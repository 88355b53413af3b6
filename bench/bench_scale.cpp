// SPDX-License-Identifier: GPL-3.0-or-later
// How the record's costs grow with its size. Records of 10^4, 10^5 and 10^6 answers are made
// in the first version's schema and opened by the record, which migrates them; then the open,
// the review count, what "Mes progrès" reads, one answer's commit, and the popup and the
// progress window of the real main window over each. QUELMAR_SCALE_MAX caps the sizes (CI
// runs the smallest only); the table and the growth from the smallest to the largest are
// printed at the end.
#include "fixtures.h"
#include "harness.h"
#include "learning.h"
#include "progress.h"
#include "record.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>

namespace {

using Clock = QElapsedTimer;

// Counted from nanoseconds so that fractions survive: 1,234,567 ns gives 1.234567 ms.
double ms(const Clock &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Works on its own copy, so the caller's order is kept. An even count gives the upper of the two
// middle values, and no values give 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Times each run by itself and keeps the middle one, so that one slow run does not shift the
// figure: of 21 runs, the 11th fastest.
template <typename F> double medianOf(int runs, F &&f)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        Clock t;
        t.start();
        f();
        times.push_back(ms(t));
    }
    return median(times);
}

// The first version's tables, from its fixture.
QStringList firstSchema()
{
    // Only the statements that begin with CREATE are kept, so the record starts with no rows from
    // the fixture.
    return fixtures::statements(QStringLiteral("record-v1.sql")).filter(QRegularExpression(QStringLiteral("^CREATE")));
}

// A first-version record of n answers in games of 53, one game every ten minutes up to an
// hour ago; seven answers in ten right.
void makeRecord(const QString &path, qint64 n)
{
    QFile::remove(path);
    // SQLite's write-ahead log and its shared-memory index belong to the file just removed, and
    // must not be met by the new one.
    for (const char *suffix : {"-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Rounded up, so the last game may be short: 10,000 answers make 189 games, the last with 36.
    const qint64 games = (n + 52) / 53;
    // The last game then starts 70 minutes ago and, lasting nine minutes, ends 61 minutes ago: no
    // answer lies in the future.
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch() - 3600000 - games * 600000;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("scale"));
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot make %s", qPrintable(path));
        QSqlQuery q(db);
        // Tables and rows go into one transaction, committed once at the end.
        QStringList statements{QStringLiteral("BEGIN")};
        statements << firstSchema();
        // These two expressions serve both inserts, over i for a game and over i / 53 for an
        // answer, so that an answer carries its game's edition and kind.
        const QString edition = QStringLiteral("CASE WHEN %1 % 3 = 0 THEN 'today' ELSE '1993-2011' END");
        const QString kind = QStringLiteral("CASE %1 % 4 WHEN 0 THEN 'full' WHEN 1 THEN 'practice' WHEN 2 THEN 'review' ELSE 'region' END");
        statements << QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM g WHERE i + 1 < %1)"
                                     " INSERT INTO games (id, started, ended, edition, kind, length)"
                                     " SELECT i + 1, %2 + i * 600000, %2 + i * 600000 + 540000, %3, %4, 53 FROM g")
                          .arg(games)
                          .arg(t0)
                          .arg(edition.arg(QLatin1String("i")), kind.arg(QLatin1String("i")));
        // Answer i belongs to game i / 53 + 1. As 7 and 53 share no factor, a full game asks each
        // country once: answers 53 and 54 open game 2 with countries 1 and 8. Ten seconds apart,
        // the 53rd comes at 520 s, within the game's 540.
        statements << QStringLiteral("WITH RECURSIVE a(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM a WHERE i + 1 < %1)"
                                     " INSERT INTO answers (id, game, at, edition, kind, country, outcome, think_ms)"
                                     " SELECT i + 1, i / 53 + 1, %2 + (i / 53) * 600000 + (i % 53) * 10000, %3, %4,"
                                     "  (i * 7) % 53 + 1,"
                                     "  CASE abs(random()) % 10 WHEN 7 THEN 'wrong' WHEN 8 THEN 'passed' WHEN 9 THEN 'shown' ELSE 'right' END,"
                                     "  1000 + abs(random()) % 5000 FROM a")
                          .arg(n)
                          .arg(t0)
                          .arg(edition.arg(QLatin1String("(i / 53)")), kind.arg(QLatin1String("(i / 53)")));
        // The outcomes are drawn at random, so the totals can only be summed once the answers are
        // in. A shown answer counts as an error, a pass by itself.
        statements << QStringLiteral("UPDATE games SET rights = t.r, errors = t.e, passes = t.p"
                                     " FROM (SELECT game, SUM(outcome = 'right') AS r, SUM(outcome IN ('wrong', 'shown')) AS e,"
                                     "       SUM(outcome = 'passed') AS p FROM answers GROUP BY game) AS t"
                                     " WHERE games.id = t.game");
        statements << QStringLiteral("COMMIT") << QStringLiteral("PRAGMA application_id=1363955026")
                   << QStringLiteral("PRAGMA user_version=1");
        for (const QString &s : statements)
            if (!q.exec(s))
                qFatal("%s: %s", qPrintable(s.left(60)), qPrintable(q.lastError().text()));
        q.finish();
        db.close();
    }
    // The connection may be removed only when no QSqlDatabase or QSqlQuery still uses it, hence
    // the block that ends just above.
    QSqlDatabase::removeDatabase(QStringLiteral("scale"));
}

// One size's figures, in milliseconds but for the answers and the file's size.
struct Row {
    qint64 answers = 0;
    double make = 0, migrate = 0, open = 0, check = 0, review = 0, progress = 0, commit = 0, popup = 0, window = 0;
    double stall = 0, behind = 0; // the window over an older record: its longest wait, the migration's time
    double megabytes = 0;
};

// Kept outside the test function, which runs once per size, so that cleanupTestCase can print all
// the sizes together.
std::vector<Row> &table()
{
    static std::vector<Row> rows;
    return rows;
}

} // namespace

class BenchScale : public QObject {
    Q_OBJECT
public:
    // Making a million answers takes minutes on a busy machine, beyond Qt Test's five.
    BenchScale()
    {
        // Set in the constructor, before Qt Test runs any test function; a value already in the
        // environment wins. 3,600,000 ms is one hour.
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    }

private slots:
    void grows_data();
    void grows();
    void cleanupTestCase();
};

void BenchScale::grows_data()
{
    QTest::addColumn<qint64>("answers");
    bool ok = false;
    // An unset or unreadable cap leaves ok false and allows every size; a cap of 200000 keeps the
    // first two.
    qint64 max = qEnvironmentVariable("QUELMAR_SCALE_MAX").toLongLong(&ok);
    if (!ok)
        max = 1000000;
    // Smallest first: the growth line takes the table's first and last rows as its two ends.
    for (qint64 n : {qint64(10000), qint64(100000), qint64(1000000)})
        if (n <= max)
            QTest::newRow(qPrintable(QString::number(n))) << n;
}

void BenchScale::grows()
{
    QFETCH(qint64, answers);
    Row row;
    row.answers = answers;
    const QString path = harness::recordFile();
    Clock t;
    t.start();
    makeRecord(path, answers);
    row.make = ms(t);
    // Opening migrates the file in place, so a copy of the old one is put aside for the last
    // measurement.
    const QString older = path + QStringLiteral(".v1");
    QVERIFY(QFile::copy(path, older));
    // Taken once, so that each repeated query is asked about the same instant.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    {
        record::Record r(path);
        t.start();
        QVERIFY(r.open());
        // Read before finishCheck, so the wait for the check is not counted as migration.
        row.migrate = ms(t);
        r.finishCheck();
    }
    row.megabytes = double(QFileInfo(path).size()) / (1 << 20);
    std::vector<double> opens, checks;
    // A new Record each time, over the file already migrated, so these opens have no migration in
    // them.
    for (int i = 0; i < 5; ++i) {
        record::Record r(path);
        t.start();
        QVERIFY(r.open());
        opens.push_back(ms(t));
        t.start();
        r.finishCheck(); // on its own thread, while the window goes on
        checks.push_back(ms(t));
    }
    row.open = median(opens);
    row.check = median(checks);
    {
        record::Record r(path);
        QVERIFY(r.open());
        r.finishCheck();
        size_t due = 0;
        row.review = medianOf(21, [&] { due = r.due(quiz::Edition::Africa1993, now).size(); });
        // One figure for the three reads together.
        row.progress = medianOf(21, [&] {
            QCOMPARE(r.progress(quiz::Edition::Africa1993, now).size(), 53);
            r.figures();
            r.lastGames(30);
        });
        // The reads above are timed before anything is added. The 201 answers that follow all go
        // into this one game, the country running from 1 to 53 and round again.
        r.gameStarted(quiz::Edition::Africa1993, quiz::GameKind::Full, 53, now);
        int country = 0;
        row.commit = medianOf(201, [&] { QVERIFY(r.answer(country++ % 53 + 1, quiz::Outcome::Right, now, 900)); });
        QVERIFY(r.gameEnded(now));
        // The game just played adds one: for 10,000 answers, 189 + 1 = 190.
        QCOMPARE(r.figures().played, int((answers + 52) / 53) + 1);
    }
    {
        harness::Windows w;
        Learning &learning = *w.f().learning;
        QTRY_VERIFY(learning.record().recording());
        // Waits for the check to end, so that it does not run beside the timings below.
        learning.record().finishCheck();
        // The right button's release over the sea opens the popup, which counts the review.
        row.popup = medianOf(11, [&] {
            w.click(QPoint(700, 500), Qt::RightButton);
            QVERIFY(w.f().PopupMenu1->isVisible());
            // Hidden again so that the next click has to open it; the hiding is part of the time.
            w.f().PopupMenu1->hide();
        });
        row.window = medianOf(5, [&] {
            learning.showProgress();
            QVERIFY(QTest::qWaitForWindowExposed(learning.progressWindow()));
            QApplication::processEvents();
            learning.progressWindow()->close();
        });
    }
    {
        // The real window over the first version's record: it migrates on its own thread, and
        // the event loop, ticked every millisecond, never waits long.
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        QVERIFY(QFile::copy(older, path));
        harness::Windows w;
        Learning &learning = *w.f().learning;
        QElapsedTimer tick, whole;
        double longest = 0;
        QTimer ticker;
        ticker.setInterval(1);
        // Measures the gap between two ticks, the timer's own millisecond included: ticks at 2 ms
        // and 40 ms make a wait of 38.
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, ms(tick));
            tick.start();
        });
        // The clocks start once the window is built, so its construction is in neither figure.
        whole.start();
        tick.start();
        ticker.start();
        // The waiting runs the event loop, which lets the ticker fire; it gives up after ten
        // minutes.
        QTRY_VERIFY_WITH_TIMEOUT(learning.record().recording(), 600000);
        row.behind = ms(whole);
        row.stall = longest;
    }
    QFile::remove(older);
    // A check that fails directly in this function returns before this line, leaving that size out
    // of the table.
    table().push_back(row);
    qInfo("%lld answers (%.1f MiB): migrated in %.0f ms, opened in %.2f ms, checked in %.0f ms on its thread;"
          " review count %.3f ms, progress queries %.3f ms, commit %.3f ms, popup %.2f ms, progress window %.2f ms;"
          " the window over it migrated in %.0f ms on its thread, the event loop waiting %.1f ms at most",
          row.answers, row.megabytes, row.migrate, row.open, row.check, row.review, row.progress, row.commit, row.popup,
          row.window, row.behind, row.stall);
    QFile::remove(path);
}

void BenchScale::cleanupTestCase()
{
    const auto &rows = table();
    if (rows.empty())
        return;
    qInfo("%10s %8s %10s %9s %9s %9s %11s %9s %9s %9s %10s %10s %10s", "answers", "MiB", "made ms", "migrate", "open ms",
          "check ms", "review ms", "progress", "commit", "popup ms", "window ms", "behind ms", "stall ms");
    for (const Row &r : rows)
        qInfo("%10lld %8.1f %10.0f %9.1f %9.2f %9.1f %11.3f %9.3f %9.3f %9.2f %10.2f %10.0f %10.1f", r.answers,
              r.megabytes, r.make, r.migrate, r.open, r.check, r.review, r.progress, r.commit, r.popup, r.window,
              r.behind, r.stall);
    // Growth needs two sizes. Each ratio is largest over smallest: 0.50 ms becoming 0.60 ms prints
    // 1.20x, and a figure near 1 means a cost that does not follow the record's size.
    if (rows.size() > 1) {
        const Row &a = rows.front(), &b = rows.back();
        qInfo("growth from %lld to %lld answers: open %.2fx, review count %.2fx, progress queries %.2fx,"
              " commit %.2fx, popup %.2fx, progress window %.2fx (the check on its own thread %.1fx, the one-time"
              " migration %.1fx)",
              a.answers, b.answers, b.open / a.open, b.review / a.review, b.progress / a.progress, b.commit / a.commit,
              b.popup / a.popup, b.window / a.window, b.check / a.check, b.migrate / a.migrate);
    }
}

QTEST_MAIN(BenchScale)
#include "bench_scale.moc"
