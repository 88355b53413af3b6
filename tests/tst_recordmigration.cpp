// SPDX-License-Identifier: GPL-3.0-or-later
// An older record migrated: every earlier version opens with all its rows, row by row the same
// after, and a migration on its own thread while a game is played keeps every answer.
#include "fixtures.h"
#include "record.h"
#include "recordfile.h"
#include "warnings.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

using recordfile::asideFiles;
using recordfile::kNoon;
using recordfile::play;
using recordfile::sql;
using record::Record;
using quiz::Edition;
using quiz::GameKind;
using quiz::Outcome;
using quiz::QuestionKind;

// Builds a record of an older version from a fixture's SQL, lets Record open it, closes it, and
// then reads the file with plain SQL to see what the migration left. Those SQL checks come after
// the block that holds the Record, so they see its finished work. Three tests migrate inside open;
// the last migrates on a thread of its own while another connection holds the write lock, and
// semaphores decide when that lock goes. Version 1 is tested for its boxes and counts, but the row
// by row comparison starts at version 2.
class TestRecordMigration : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void migratesAnOlderRecord();
    void everyVersionOpens_data();
    void everyVersionOpens();
    void migratesRowByRow_data();
    void migratesRowByRow();
    void migratesWhilePlaying_data();
    void migratesWhilePlaying();
};

void TestRecordMigration::initTestCase()
{
    QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
}

void TestRecordMigration::migratesAnOlderRecord()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progres.sqlite"));
    sql(path, fixtures::statements(QStringLiteral("record-v1.sql")));
    WarningCatcher warnings;
    {
        Record r(path);
        QVERIFY(r.open());
        QCOMPARE(warnings.count(), 0);
        // Country 1: right then right (box 3); 2: right then wrong (box 1); 3: passed (box 1).
        const auto rows = r.progress(Edition::Africa1993, kNoon);
        QCOMPARE(rows[0].box, 3);
        QCOMPARE(rows[1].box, 1);
        QCOMPARE(rows[2].box, 1);
        QCOMPARE(rows[3].box, 0);
        QCOMPARE(rows[0].asked, 2);
        // Box 1 is due at once, whether by a wrong or a passed answer; country 1 in box 3 is not,
        // nor are the countries in box 0, never asked.
        QCOMPARE(r.due(Edition::Africa1993, kNoon), (std::vector<int>{2, 3}));
        QCOMPARE(r.lastGames(5).size(), 2);
        QCOMPARE(rows[1].asked, 2);
        QCOMPARE(rows[1].wrong, 1);
        QCOMPARE(r.figures().played, 2);
    }
    QCOMPARE(sql(path, {QStringLiteral("PRAGMA user_version")}).toInt(), Record::kSchemaVersion);
    QCOMPARE(sql(path, {QStringLiteral("SELECT COUNT(*) FROM answers")}).toInt(), 5);
    // Nothing set aside means the file was migrated in place and not replaced by an empty record.
    QVERIFY(asideFiles(dir.path()).isEmpty());
}

void TestRecordMigration::everyVersionOpens_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("answers");
    // Answers without ids have never been sent, so up to version 4 both numbers agree. Version 5
    // has 18 answers and 11 unsent, so 7 were already sent; version 6 has 20 and 12, so 8 were.
    QTest::addColumn<int>("unsent");
    QTest::newRow("version 1") << "record-v1.sql" << 5 << 5;
    QTest::newRow("version 2") << "record-v2.sql" << 16 << 16;
    QTest::newRow("version 3") << "record-v3.sql" << 16 << 16;
    QTest::newRow("version 4") << "record-v4.sql" << 18 << 18;
    QTest::newRow("version 5 (ids for the class server)") << "record-v5.sql" << 18 << 11;
    QTest::newRow("version 6 (ways of answering)") << "record-v6.sql" << 20 << 12;
}

// Each version opens with all its rows; every answer and game then has an id of its own,
// kept where it had one, and answers from before the ids wait to be sent.
void TestRecordMigration::everyVersionOpens()
{
    QFETCH(QString, fixture);
    QFETCH(int, answers);
    QFETCH(int, unsent);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progres.sqlite"));
    sql(path, fixtures::statements(fixture));
    const bool hadWays = fixture == QLatin1String("record-v6.sql");
    const bool hadIds = hadWays || fixture == QLatin1String("record-v5.sql");
    // Every id in one string, in the order of the rows, to be compared after the migration. The
    // inner select sets the order, as group_concat is given none of its own. Ids came with version
    // 5, so for older files there is nothing to compare and the string stays empty.
    const QString before = hadIds ? sql(path, {QStringLiteral("SELECT group_concat(uuid) FROM (SELECT uuid FROM answers ORDER BY id)")}).toString()
                                  : QString();
    WarningCatcher warnings;
    {
        Record r(path);
        QVERIFY(r.open());
        QCOMPARE(r.unsentCount(), unsent);
        QCOMPARE(r.unsent(100).size(), unsent);
        QVERIFY(!r.lastGames(10).isEmpty());
        // Every answer before the ways was a click on the map; those after keep their way.
        for (const record::GameSummary &g : r.lastGames(10))
            QCOMPARE(g.answer, quiz::AnswerWay::Click);
        for (const record::SharedAnswer &a : r.unsent(100))
            QCOMPARE(a.answer, QLatin1String(hadWays && a.id.endsWith(QLatin1String("19")) ? "write" : "click"));
        if (hadWays)
            QCOMPARE(r.lastGames(10, QuestionKind::Countries, quiz::AnswerWay::Write).size(), 1);
        // The ways an older record did not know must be empty. Version 6 has a written game, so
        // only Choose is checked there.
        for (quiz::AnswerWay way : {quiz::AnswerWay::Write, quiz::AnswerWay::Choose}) {
            if (hadWays && way == quiz::AnswerWay::Write)
                continue;
            QVERIFY(r.lastGames(10, QuestionKind::Countries, way).isEmpty());
            QCOMPARE(r.figures(QuestionKind::Countries, way).played, 0);
            for (const record::CountryProgress &row : r.progress(Edition::Africa1993, kNoon, QuestionKind::Countries, way))
                QCOMPARE(row.asked, 0);
        }
        QCOMPARE(r.figures().played, r.lastGames(10).size());
        // No challenge was played before the best times: the first one is a best, kept to be sent.
        const record::ChallengeKey key{QStringLiteral("today"), QStringLiteral("west"), QStringLiteral("pays"), QStringLiteral("click")};
        QVERIFY(!r.challengeBest(key));
        QVERIFY(r.unsentBests().isEmpty());
        const Record::ChallengeKept kept = r.keepChallenge(key, 72400, kNoon);
        QVERIFY(kept.kept && kept.best && !kept.before);
        QCOMPARE(r.challengeBest(key), std::optional<qint64>(72400));
        QCOMPARE(r.unsentBests().size(), 1);
    }
    QCOMPARE(warnings.count(), 0);
    QCOMPARE(sql(path, {QStringLiteral("PRAGMA user_version")}).toInt(), Record::kSchemaVersion);
    QCOMPARE(sql(path, {QStringLiteral("SELECT COUNT(*) FROM answers")}).toInt(), answers);
    // A uuid as text has 36 characters, 32 digits and 4 hyphens. A missing id has no length and is
    // left out, and a repeated one counts once, so the total equals the answers only if each has
    // an id of its own.
    QCOMPARE(sql(path, {QStringLiteral("SELECT COUNT(DISTINCT uuid) FROM answers WHERE length(uuid) = 36")}).toInt(), answers);
    QCOMPARE(sql(path, {QStringLiteral("SELECT COUNT(*) FROM games WHERE uuid IS NULL")}).toInt(), 0);
    if (hadIds)
        QCOMPARE(sql(path, {QStringLiteral("SELECT group_concat(uuid) FROM (SELECT uuid FROM answers ORDER BY id)")}).toString(), before);
}

void TestRecordMigration::migratesRowByRow_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("the second version") << "record-v2.sql";
    QTest::newRow("the third") << "record-v3.sql";
    QTest::newRow("the fourth (kinds of question)") << "record-v4.sql";
    QTest::newRow("the fifth (ids)") << "record-v5.sql";
    QTest::newRow("the sixth (ways of answering)") << "record-v6.sql";
}

// Every game, answer, box and total of an older record is there after the migration, row by row,
// each a click on the map; those from before the kinds of question ask where their country is.
void TestRecordMigration::migratesRowByRow()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    // Two files from the same statements: before is never opened by a Record and stays as the
    // reference, path is migrated.
    const QString before = dir.filePath(QStringLiteral("before.sqlite")), path = dir.filePath(QStringLiteral("progres.sqlite"));
    sql(before, fixtures::statements(file));
    sql(path, fixtures::statements(file));
    {
        Record r(path);
        QVERIFY(r.open());
    }
    QCOMPARE(sql(path, {QStringLiteral("PRAGMA user_version")}).toInt(), Record::kSchemaVersion);
    // Returns each row as its fields joined by a bar, so whole tables can be compared as string
    // lists. A select that fails logs a warning and gives an empty list.
    const auto rows = [](const QString &at, const QString &select) {
        QStringList all;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
        db.setDatabaseName(at);
        if (db.open()) {
            QSqlQuery q(db);
            if (!q.exec(select))
                qWarning("%s: %s", qPrintable(select), qPrintable(q.lastError().text()));
            while (q.next()) {
                QStringList fields;
                for (int i = 0; i < q.record().count(); ++i)
                    fields << q.value(i).toString();
                all << fields.join(QLatin1Char('|'));
            }
        }
        // removeDatabase needs the connection unused: the query has gone with its block, and this
        // assignment drops the last handle. The name is then free for the next call.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("rows"));
        return all;
    };
    const QString games = QStringLiteral("SELECT id, started, ended, edition, kind, length, rights, errors, passes FROM games ORDER BY id");
    const QString answers = QStringLiteral("SELECT id, game, at, edition, kind, country, outcome, think_ms FROM answers ORDER BY id");
    // The columns of review and totals grew with the versions, so the selects name only what the
    // older file can answer: for version 2 the boxes alone, for version 3 the counts and totals
    // too, from version 4 the question as well.
    const bool hadCounts = file != QLatin1String("record-v2.sql");
    const bool hadQuestions = hadCounts && file != QLatin1String("record-v3.sql");
    QStringList selects{games, answers};
    if (!hadCounts)
        selects << QStringLiteral("SELECT edition, country, box, last FROM review ORDER BY edition, country");
    else if (!hadQuestions)
        selects << QStringLiteral("SELECT edition, country, box, last, asked, rights FROM review ORDER BY edition, country")
                << QStringLiteral("SELECT edition, played, finished, best_score, best_time FROM totals ORDER BY edition");
    else
        selects << QStringLiteral("SELECT edition, question, country, box, last, asked, rights FROM review ORDER BY 1, 2, 3")
                << QStringLiteral("SELECT edition, question, played, finished, best_score, best_time FROM totals ORDER BY 1, 2");
    for (const QString &select : selects) {
        const QStringList old = rows(before, select), now = rows(path, select);
        // Two empty lists would be equal, so a fixture without rows or a failed select must not
        // pass.
        QVERIFY(!old.isEmpty());
        QCOMPARE(now, old);
    }
    // UNION drops duplicates, so a single row with pays says that none of the four tables holds
    // another question.
    if (!hadQuestions)
        QCOMPARE(rows(path, QStringLiteral("SELECT DISTINCT question FROM answers UNION SELECT question FROM games"
                                          " UNION SELECT question FROM review UNION SELECT question FROM totals")),
                 QStringList{QStringLiteral("pays")});
    if (file == QLatin1String("record-v6.sql")) {
        const QString ways = QStringLiteral("SELECT id, answer FROM answers UNION ALL SELECT id, answer FROM games ORDER BY 2, 1");
        QCOMPARE(rows(path, ways), rows(before, ways));
        QCOMPARE(rows(path, QStringLiteral("SELECT edition, question, answer, country, box, last, asked, rights FROM review ORDER BY 1, 2, 3, 4")),
                 rows(before, QStringLiteral("SELECT edition, question, answer, country, box, last, asked, rights FROM review ORDER BY 1, 2, 3, 4")));
    } else {
        QCOMPARE(rows(path, QStringLiteral("SELECT DISTINCT answer FROM answers UNION SELECT answer FROM games"
                                          " UNION SELECT answer FROM review UNION SELECT answer FROM totals")),
                 QStringList{QStringLiteral("click")});
    }
    QCOMPARE(rows(path, QStringLiteral("SELECT COUNT(*) FROM challenges")), QStringList{QStringLiteral("0")});
}

void TestRecordMigration::migratesWhilePlaying_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("migration ends, then the answers are written") << "ends";
    QTest::newRow("closed with answers waiting: written first") << "closed";
    QTest::newRow("closed with nothing waiting: migrated next time") << "stopped";
}

// An older record migrates on its own thread while a game is played: the answers given
// meanwhile wait in memory, are written once it ends, and nothing of the file is lost. Another
// copy's write lock keeps the migration from ending before the test has played.
void TestRecordMigration::migratesWhilePlaying()
{
    QFETCH(QString, end);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progres.sqlite"));
    // The journal mode stays with the file. Under WAL a reader is not blocked by a writer, so the
    // Record can open and read the file while the holder keeps the write lock.
    sql(path, fixtures::statements(QStringLiteral("record-v1.sql")) << QStringLiteral("PRAGMA journal_mode=WAL"));
    const int answersBefore = sql(path, {QStringLiteral("SELECT COUNT(*) FROM answers")}).toInt();
    QVERIFY(answersBefore > 0);

    // locked tells the test that the holder has the write lock; release tells the holder to give
    // it up.
    QSemaphore locked, release;
    std::thread holder([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(path);
            QSqlQuery q(db);
            // The connection is made, used and removed in this one thread, as Qt requires. BEGIN
            // IMMEDIATE takes the write lock at once and not at the first write, so the lock is
            // surely held when locked is released.
            if (!db.open() || !q.exec(QStringLiteral("BEGIN IMMEDIATE")))
                qFatal("cannot lock %s", qPrintable(path));
            locked.release();
            release.acquire();
            q.exec(QStringLiteral("COMMIT"));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    });
    locked.acquire();
    std::atomic<bool> freed = false;
    // Called from the test, from the later thread and from the guard; exchange lets only the first
    // call release the semaphore.
    const auto unlock = [&] {
        if (!freed.exchange(true))
            release.release();
    };
    std::thread later;
    // A std::thread destroyed while joinable ends the program. later is joined first since it
    // calls unlock, and unlock comes before the join of holder, which would otherwise wait
    // forever.
    const auto joined = qScopeGuard([&] { // on a failure too
        if (later.joinable())
            later.join();
        unlock();
        if (holder.joinable())
            holder.join();
    });

    int told = 0;
    {
        Record r(path);
        r.whenMigrated([&] { ++told; });
        QVERIFY(r.open(Record::Migrate::InBackground));
        // open has succeeded, but until the migration ends nothing is recorded and progress is
        // empty, so callers must not take an empty list for a new record.
        QVERIFY(r.migrating());
        QVERIFY(!r.recording());
        QVERIFY(r.progress(Edition::Africa1993, kNoon).isEmpty());
        if (end != QLatin1String("stopped")) {
            QVERIFY(play(r, kNoon).isEmpty()); // kept for later
            QVERIFY(!r.gameEnded(kNoon + 10000));
        }
        QThread::msleep(50);
        QVERIFY(r.migrating()); // the lock holds it
        if (end == QLatin1String("ends")) {
            unlock();
            QTRY_VERIFY(!r.migrating());
            QCOMPARE(told, 1);
            QVERIFY(r.recording());
            const auto rows = r.progress(Edition::Africa1993, kNoon + 20000);
            QCOMPARE(rows.size(), 53);
            QCOMPARE(rows[0].lastAsked, kNoon + 1000); // country 1, answered during the migration
        } else {
            // The lock goes a moment after the record starts to close.
            later = std::thread([&] {
                // The pause lets the Record's destructor start against a held lock. With answers
                // waiting it must see the migration through to write them; with none it gives up
                // and leaves the file as it was.
                QThread::msleep(200);
                unlock();
            });
        }
    }
    if (later.joinable())
        later.join();
    holder.join();
    if (end == QLatin1String("stopped")) {
        // Version 1 still: the migration was dropped whole, and the second Record migrates in its
        // own open, with no answer lost.
        QCOMPARE(sql(path, {QStringLiteral("PRAGMA user_version")}).toInt(), 1);
        QCOMPARE(told, 0);
        Record again(path);
        QVERIFY(again.open());
        QCOMPARE(sql(path, {QStringLiteral("SELECT COUNT(*) FROM answers")}).toInt(), answersBefore);
    } else {
        // 1 when the migration ended during play, 0 when the record was closed: the callback is
        // not called on closing.
        QCOMPARE(told, 1 - int(end == QLatin1String("closed")));
        QCOMPARE(sql(path, {QStringLiteral("PRAGMA user_version")}).toInt(), Record::kSchemaVersion);
        // The three answers of play were written although it got no ids for them, and the game
        // below has its end although gameEnded returned false.
        QCOMPARE(sql(path, {QStringLiteral("SELECT COUNT(*) FROM answers")}).toInt(), answersBefore + 3);
        QCOMPARE(sql(path, {QStringLiteral("SELECT COUNT(*) FROM games WHERE started = %1 AND ended = %2 AND rights = 1"
                                           " AND errors = 1 AND passes = 1")
                                .arg(kNoon)
                                .arg(kNoon + 10000)}),
                 QVariant(1));
    }
}

int main(int argc, char **argv)
{
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    TestRecordMigration test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordmigration.moc"
