// SPDX-License-Identifier: GPL-3.0-or-later
// The record on its own: bad files set aside and never lost, files it must not touch left
// alone, a full disk, a clear, and the export of a fixture, each kind of question apart.
#include "csv.h"
#include "fixtures.h"
#include "record.h"
#include "recordfile.h"
#include "warnings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using recordfile::asideFiles;
using recordfile::kNoon;
using recordfile::play;
using recordfile::sql;
using record::Record;
using quiz::Edition;
using quiz::GameKind;
using quiz::Outcome;
using quiz::QuestionKind;

// Runs a Record on real files in temporary folders and judges it from three sides: what its own
// methods return, how many warnings it logs, and what SQL or a byte comparison finds in the file
// itself. Tests with a _data method run once for each row of that table. The read-only case needs
// a process without write rights, so main has a second role: called with --open and a path it runs
// openAndTell and never reaches the tests. Where warnings are counted, the WarningCatcher is made
// before the Record it watches.
class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void badFiles_data();
    void badFiles();
    void notToBeTouched_data();
    void notToBeTouched();
    void readOnlyFolder();
    void onANetworkFolder();
    void fullDisk();
    void csvOfAFixture_data();
    void csvOfAFixture();
    void csvField_data();
    void csvField();
    void clearForgetsEverything();
    void eachQuestionItsOwnBox();
    void eachWayItsOwnBox();
};

void TestRecord::initTestCase()
{
    // QtTest runs no test function after initTestCase fails, so a missing SQLite plugin shows as
    // one failure instead of one from each test that opens a record.
    QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
}

void TestRecord::badFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tag");
    QTest::newRow("garbage") << "garbage" << "damaged";
    QTest::newRow("a header and garbage") << "header" << "damaged";
    QTest::newRow("truncated") << "truncated" << "damaged";
    QTest::newRow("newer schema") << "newer" << "newer";
    QTest::newRow("another program's database") << "foreign" << "damaged";
}

// Each is set aside byte for byte, with its journal, and a new record takes answers.
void TestRecord::badFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, tag);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progres.sqlite"));
    if (kind == QLatin1String("garbage") || kind == QLatin1String("header")) {
        // The length is given because the NUL is the sixteenth byte of SQLite's signature; a plain
        // conversion from the literal would stop at fifteen and leave it out.
        QByteArray bytes = kind == QLatin1String("header") ? QByteArray("SQLite format 3\0", 16) : QByteArray();
        // A fixed pattern, so each run sees the same bytes: i = 0 gives 0 and i = 1 gives 7919 >>
        // 3 = 989, cut to the byte 221. The largest product, 8191 * 7919, still fits an int.
        for (int i = 0; i < 8192; ++i)
            bytes.append(char((i * 7919) >> 3));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    } else {
        QStringList statements = fixtures::statements(QStringLiteral("record-v3.sql"));
        // The version 3 fixture is sound, so the version number alone makes this row fail. It must
        // stay above Record::kSchemaVersion, or the row tests an ordinary migration.
        if (kind == QLatin1String("newer"))
            statements << QStringLiteral("PRAGMA user_version=99");
        if (kind == QLatin1String("foreign"))
            statements = {QStringLiteral("CREATE TABLE notes (text)"), QStringLiteral("INSERT INTO notes VALUES ('mine')")};
        // SQLite changes the page size of an existing database only at the next VACUUM, so the
        // order of the two matters. The 2000 rows of 100 random bytes then fill about 200 kB in
        // pages of 1 kB, which leaves many whole pages in the half that is cut off.
        if (kind == QLatin1String("truncated"))
            statements << QStringLiteral("PRAGMA page_size=1024") << QStringLiteral("VACUUM")
                       << QStringLiteral("CREATE TABLE padding (x)")
                       << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                                         " INSERT INTO padding SELECT randomblob(100) FROM n");
        sql(path, statements);
        // The start of the file survives the cut, so it still carries SQLite's signature and can
        // pass for a database until its missing pages are looked for.
        if (kind == QLatin1String("truncated"))
            QVERIFY(QFile::resize(path, QFileInfo(path).size() / 2));
    }
    // A journal beside a file SQLite cannot read goes aside with it, never to a new record.
    const bool unreadable = kind == QLatin1String("garbage");
    if (unreadable) {
        QFile journal(path + QStringLiteral("-wal"));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write("not a journal either");
    }
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    WarningCatcher warnings;
    Record r(path);
    QVERIFY(r.open());
    r.finishCheck(); // a damage only a page's check finds is acted on once it is found
    QCOMPARE(warnings.count(), 1);
    QVERIFY2(warnings.last().contains(QLatin1String("setting aside")), qPrintable(warnings.last()));
    const QStringList aside = asideFiles(dir.path());
    // Garbage leaves two files, the database and its -wal. In name order the hyphen comes before
    // the dot, so progres.sqlite-wal.damaged- is first and the database is last, which is why
    // last() serves for both counts.
    QCOMPARE(aside.size(), unreadable ? 2 : 1);
    QVERIFY2(aside.last().startsWith(QStringLiteral("progres.sqlite.%1-").arg(tag)), qPrintable(aside.last()));
    if (unreadable)
        QVERIFY(aside[0].startsWith(QStringLiteral("progres.sqlite-wal.%1-").arg(tag)));
    QFile kept(dir.filePath(aside.last()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);
    // Three ids mean that all three answers were stored. Exactly one game shows that the new
    // record began empty: the version 3 fixture under the newer row holds games of its own, and
    // none of them may appear.
    QCOMPARE(play(r, kNoon).size(), 3);
    QCOMPARE(r.lastGames(10).size(), 1);
}

void TestRecord::notToBeTouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a pipe for the journal") << "journal pipe";
    QTest::newRow("a file where the folder goes") << "file folder";
    QTest::newRow("no home") << "no home";
}

// Play goes on unrecorded, with one warning; nothing is replaced and nothing waits.
void TestRecord::notToBeTouched()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("progres.sqlite"));
    // Opening a named pipe for reading blocks until somebody writes to it, so a Record that opened
    // this path without looking at its type first would hang the test.
    if (kind == QLatin1String("pipe"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("journal pipe"))
        QCOMPARE(mkfifo(QFile::encodeName(path + QStringLiteral("-wal")).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("progres.sqlite")));
    else if (kind == QLatin1String("file folder")) {
        QFile f(dir.filePath(QStringLiteral("Quelmar")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        path = dir.filePath(QStringLiteral("Quelmar/progres.sqlite"));
    } else
        path.clear();
    // QDir::System is needed to list pipes, which the other filters leave out. The listing after
    // the run must equal this one, so a stray journal, a new database or a file set aside would
    // show.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    WarningCatcher warnings;
    Record r(path);
    QVERIFY(!r.open());
    QVERIFY(!r.recording());
    QVERIFY(!r.whyNot().isEmpty());
    QVERIFY(play(r, kNoon).isEmpty());
    QVERIFY(!r.gameEnded(kNoon));
    QVERIFY(r.progress(Edition::Africa1993, kNoon).isEmpty());
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
}

// A folder the program may not write: the record there is read by no one and left as it is.
// Root writes anywhere, so the check then runs as nobody in a child process.
void TestRecord::readOnlyFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quelmar"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/progres.sqlite");
    sql(path, fixtures::statements(QStringLiteral("record-v3.sql")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // QTemporaryDir makes its folder for the owner alone, so the outer folder must be opened to
    // others before nobody can reach the record. Both folders get read and enter rights without
    // write, which stops new files, renames and journals beside the record.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);

    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--open"), path});
    // The modifier runs in the child between fork and exec, so the parent keeps its rights. The
    // group goes first because a process that has given up root can no longer change it. _exit
    // leaves without running the parent's exit handlers, and its 3 then fails the exit code check.
    if (geteuid() == 0)
        child.setChildProcessModifier([] {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
        });
    child.start();
    const bool finished = child.waitForFinished(20000);
    // A build in a folder only its owner may enter cannot be run as nobody.
    if (!finished && child.error() == QProcess::FailedToStart && geteuid() == 0)
        QSKIP("the test program cannot be run as nobody from this folder");
    QVERIFY(finished);
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    QCOMPARE(child.exitCode(), 0);
    // openAndTell returns 0 even when nothing is recorded, so this text carries the result and
    // must match its printf to the letter.
    QCOMPARE(out, QStringLiteral("not recording, 0 answers kept\n"));
    QCOMPARE(err.count(QLatin1String("progress is not recorded")), 1);
    // Write permission comes back so that QTemporaryDir can delete the tree when it goes out of
    // scope.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System), QStringList{QStringLiteral("progres.sqlite")});
}


// The filesystems where a write-ahead log is not used, by statfs's type, and a local folder.
void TestRecord::onANetworkFolder()
{
    QCOMPARE(QString::fromLatin1(record::networkFilesystem(0x6969)), QStringLiteral("NFS"));
    QCOMPARE(QString::fromLatin1(record::networkFilesystem(0xFF534D42)), QStringLiteral("CIFS"));
    QCOMPARE(QString::fromLatin1(record::networkFilesystem(0x65735546)), QStringLiteral("FUSE"));
    QCOMPARE(QString::fromLatin1(record::networkFilesystem(0x01021997)), QStringLiteral("9p"));
    QCOMPARE(QString::fromLatin1(record::networkFilesystem(0x5346414F)), QStringLiteral("AFS"));
    QVERIFY(!record::networkFilesystem(0xEF53));     // ext4
    QVERIFY(!record::networkFilesystem(0x01021994)); // tmpfs
    QTemporaryDir dir;
    if (!record::filesystemOf(dir.path()).isEmpty())
        QSKIP("the temporary folder is itself on a network filesystem");
    Record r(dir.filePath(QStringLiteral("progres.sqlite")));
    QVERIFY(r.open());
    QCOMPARE(r.journalMode(), QStringLiteral("wal"));
}

// A disk that fills up: one warning, and every answer reported kept is in the file.
void TestRecord::fullDisk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progres.sqlite"));
    WarningCatcher warnings;
    QList<qint64> kept;
    {
        Record r(path);
        QVERIFY(r.open());
        // Leaves room for only a few pages beyond the present size, counted in pages of 4096
        // bytes: a file of 40960 bytes would give 10 + 3 = 13. The limit comes after open, so the
        // tables are already there.
        r.limitPages(QFileInfo(path).size() / 4096 + 3);
        r.gameStarted(Edition::Today, GameKind::Full, 54, kNoon);
        int refused = 0;
        for (int i = 0; i < 3000; ++i) {
            // The test is on the optional, not on the id inside it: a value means the answer was
            // stored, none that it was refused. 1 + i % 54 walks the countries 1 to 54 and starts
            // again, i = 54 giving 1.
            if (auto id = r.answer(1 + i % 54, Outcome::Wrong, kNoon + i, 10))
                kept.append(*id);
            else
                ++refused;
        }
        QVERIFY(refused > 0);
        QVERIFY(!r.recording());
        QVERIFY(!r.whyNot().isEmpty());
    }
    QCOMPARE(warnings.count(), 1);
    QVERIFY(!kept.isEmpty());
    // Read after the Record has closed at the end of its block. An equal count and an equal
    // highest id show that the file holds as many rows as were reported, up to the last one; a
    // refused answer that slipped in would break the count.
    QCOMPARE(sql(path, {QStringLiteral("SELECT COUNT(*) FROM answers")}).toInt(), kept.size());
    QCOMPARE(sql(path, {QStringLiteral("SELECT MAX(id) FROM answers")}).toLongLong(), kept.last());
    QCOMPARE(sql(path, {QStringLiteral("PRAGMA integrity_check")}).toString(), QStringLiteral("ok"));
}

void TestRecord::csvOfAFixture_data()
{
    QTest::addColumn<QString>("file");
    // The three fixtures are compared with one and the same expected export. The version 4 game of
    // capitals must not show in it, as csv is asked for its default kind of question.
    QTest::newRow("migrated from the second version") << "record-v2.sql";
    QTest::newRow("migrated from the third") << "record-v3.sql";
    QTest::newRow("kept by the fourth, beside a game of capitals") << "record-v4.sql";
}

void TestRecord::csvField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Mali" << "Mali";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("a comma") << "Congo, République" << "\"Congo, République\"";
    QTest::newRow("quotes doubled") << "le \"pays\"" << "\"le \"\"pays\"\"\"";
    QTest::newRow("a line break") << "a\nb" << "\"a\nb\"";
    // The order shows here: the apostrophe goes in front of the text, the inner quotes are
    // doubled, and the outer quotes enclose both. A sign alone does not call for quotes, so +1
    // becomes '+1.
    QTest::newRow("a formula") << "=HYPERLINK(\"x\")" << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::newRow("plus") << "+1" << "'+1";
    QTest::newRow("minus") << "-1" << "'-1";
    QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
    QTest::newRow("a tab first") << "\tx" << "'\tx";
    QTest::newRow("a CR first, quoted too") << "\rx" << "\"'\rx\"";
    QTest::newRow("a sign further in") << "Guinée-Bissau" << "Guinée-Bissau";
}

// What a spreadsheet would run or split is neither run nor split.
void TestRecord::csvField()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(record::csvField(text), field);
}

// The same games, migrated or kept as they came, read the same; and they go on counting.
void TestRecord::csvOfAFixture()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progres.sqlite"));
    sql(path, fixtures::statements(file));
    Record r(path);
    QVERIFY(r.open());
    QFile expected(QStringLiteral(QUELMAR_SOURCE_DIR "/tests/fixtures/record-v2.csv"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(r.csv(Edition::Africa1993, kNoon)), QString::fromUtf8(expected.readAll()));
    record::Figures f = r.figures();
    QCOMPARE(f.played, 4);
    QCOMPARE(f.finished, 3);
    QCOMPARE(f.bestScore[int(Edition::Africa1993)], std::optional<int>(5));
    QCOMPARE(f.bestScore[int(Edition::Today)], std::optional<int>(1));
    QVERIFY(!f.bestTime[int(Edition::Africa1993)]);

    // A full game without a fault, and a practice game, after them.
    r.gameStarted(Edition::Africa1993, GameKind::Full, 2, kNoon);
    QVERIFY(r.answer(1, Outcome::Right, kNoon + 1000, 900));
    QVERIFY(r.answer(5, Outcome::Right, kNoon + 2000, 900));
    QVERIFY(r.gameEnded(kNoon + 42000));
    r.gameStarted(Edition::Africa1993, GameKind::Practice, 1, kNoon + 50000);
    QVERIFY(r.answer(5, Outcome::Wrong, kNoon + 51000, 900));
    QVERIFY(r.gameEnded(kNoon + 52000));
    f = r.figures();
    // Two more than before in each count: 4 + 2 played and 3 + 2 finished. Two right answers do
    // not beat the best score of 5, but the faultless full game sets a first best time of 42000
    // ms, its end minus its start.
    QCOMPARE(f.played, 6);
    QCOMPARE(f.finished, 5);
    QCOMPARE(f.bestScore[int(Edition::Africa1993)], std::optional<int>(5));
    QCOMPARE(f.bestTime[int(Edition::Africa1993)], std::optional<qint64>(42000));
    // Rows start at country 1 and follow the country numbers, so country n is at index n - 1.
    const auto rows = r.progress(Edition::Africa1993, kNoon + 60000);
    QCOMPARE(rows[0].asked, 3); // country 1: two before, one now
    QCOMPARE(rows[0].right, 3);
    QCOMPARE(rows[4].asked, 2); // country 5: asked for the first time
    QCOMPARE(rows[4].wrong, 1);
    QCOMPARE(rows[4].lastAsked, kNoon + 51000);
    // What the file holds agrees with what it kept beside.
    QCOMPARE(sql(path, {QStringLiteral("SELECT COUNT(*) FROM answers WHERE edition = '1993-2011' AND country = 1"
                                       " AND question = 'pays'")}).toInt(), 3);
}

void TestRecord::clearForgetsEverything()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progres.sqlite"));
    Record r(path);
    QVERIFY(r.open());
    QCOMPARE(play(r, kNoon).size(), 3);
    QVERIFY(r.clear());
    QCOMPARE(r.lastGames(10).size(), 0);
    QVERIFY(r.due(Edition::Africa1993, kNoon).empty());
    // The game being played goes on in a row of its own.
    QVERIFY(r.answer(4, Outcome::Right, kNoon + 9000, 100));
    QCOMPARE(r.lastGames(10).size(), 1);
    // One, not two: the right answer given by play before the clear is not carried over into the
    // new row.
    QCOMPARE(r.lastGames(10)[0].rights, 1);
}

// Knowing where Niger is does not make Niamey known: each kind of question keeps its own boxes,
// counts, review, games and figures, and its own rows in the export.
void TestRecord::eachQuestionItsOwnBox()
{
    QTemporaryDir dir;
    Record r(dir.filePath(QStringLiteral("progres.sqlite")));
    QVERIFY(r.open());
    // Games at three, two and one hours before noon; 3600000 is an hour in milliseconds, so game 0
    // starts 10800000 ms before kNoon. All are about country 1, and none names a kind of question,
    // so they count under the default, Countries.
    for (int game = 0; game < 3; ++game) {
        r.gameStarted(Edition::Africa1993, GameKind::Full, 1, kNoon - (3 - game) * 3600000LL);
        QVERIFY(r.answer(1, Outcome::Right, kNoon - (3 - game) * 3600000LL + 1000, 900));
        QVERIFY(r.gameEnded(kNoon - (3 - game) * 3600000LL + 2000));
    }
    r.gameStarted(Edition::Africa1993, GameKind::Full, 2, kNoon, QuestionKind::Capitals);
    QVERIFY(r.answer(1, Outcome::Wrong, kNoon + 1000, 900));
    QVERIFY(r.answer(2, Outcome::Right, kNoon + 2000, 900));
    QVERIFY(r.gameEnded(kNoon + 3000));
    r.gameStarted(Edition::Africa1993, GameKind::Region, 1, kNoon + 4000, QuestionKind::Flags);
    QVERIFY(r.answer(3, Outcome::Passed, kNoon + 5000, 900));

    // Three right answers in a row reach box 4, while the wrong answer on the capital of the same
    // country sits in box 1.
    QCOMPARE(r.progress(Edition::Africa1993, kNoon + 6000)[0].box, 4);
    QCOMPARE(r.progress(Edition::Africa1993, kNoon + 6000)[0].asked, 3);
    QCOMPARE(r.progress(Edition::Africa1993, kNoon + 6000, QuestionKind::Capitals)[0].box, 1);
    QCOMPARE(r.progress(Edition::Africa1993, kNoon + 6000, QuestionKind::Capitals)[0].asked, 1);
    QCOMPARE(r.progress(Edition::Africa1993, kNoon + 6000, QuestionKind::Capitals)[1].right, 1);
    QVERIFY(r.due(Edition::Africa1993, kNoon + 6000).empty());
    QCOMPARE(r.due(Edition::Africa1993, kNoon + 6000, QuestionKind::Capitals), std::vector<int>{1});
    QCOMPARE(r.due(Edition::Africa1993, kNoon + 6000, QuestionKind::Flags), std::vector<int>{3});
    QCOMPARE(r.lastGames(10).size(), 3);
    QCOMPARE(r.lastGames(10, QuestionKind::Capitals).size(), 1);
    QCOMPARE(r.lastGames(10, QuestionKind::Flags).first().question, QuestionKind::Flags);
    QCOMPARE(r.figures().played, 3);
    QCOMPARE(r.figures(QuestionKind::Capitals).finished, 1);
    QCOMPARE(r.figures(QuestionKind::Capitals).bestScore[0], std::optional<int>(1));
    QCOMPARE(r.figures(QuestionKind::Flags).finished, 0);
    // The export ends its lines with CR LF. After the heading comes one line per country in number
    // order, and only its beginning is compared, up to the counts asked, right and wrong: 1,0,1
    // for the one wrong answer on Niger.
    const QStringList lines = QString::fromUtf8(r.csv(Edition::Africa1993, kNoon + 6000, QuestionKind::Capitals)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines[0], QStringLiteral("pays,questions,réponses,demandé,juste,faux,dernière fois,niveau"));
    QVERIFY2(lines[1].startsWith(QStringLiteral("Niger,capitales,en cliquant sur la carte,1,0,1,")), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("Botswana,capitales,en cliquant sur la carte,1,1,0,")), qPrintable(lines[2]));
}

// A country found on the map is not yet a country named: answers clicked, written and chosen
// keep their own boxes, counts, review, games, figures and export, here and when they come
// back from the class server.
void TestRecord::eachWayItsOwnBox()
{
    using quiz::AnswerWay;
    QTemporaryDir dir;
    Record r(dir.filePath(QStringLiteral("progres.sqlite")));
    QVERIFY(r.open());
    // Niger clicked right three times; written wrong once; chosen right once, in a game left unfinished.
    for (int game = 0; game < 3; ++game) {
        r.gameStarted(Edition::Africa1993, GameKind::Full, 1, kNoon - (3 - game) * 3600000LL);
        QVERIFY(r.answer(1, Outcome::Right, kNoon - (3 - game) * 3600000LL + 1000, 900));
        QVERIFY(r.gameEnded(kNoon - (3 - game) * 3600000LL + 2000));
    }
    r.gameStarted(Edition::Africa1993, GameKind::Full, 1, kNoon, QuestionKind::Countries, AnswerWay::Write);
    QVERIFY(r.answer(1, Outcome::Wrong, kNoon + 1000, 900));
    QVERIFY(r.gameEnded(kNoon + 2000));
    r.gameStarted(Edition::Africa1993, GameKind::Practice, 2, kNoon + 3000, QuestionKind::Countries, AnswerWay::Choose);
    QVERIFY(r.answer(1, Outcome::Right, kNoon + 4000, 900));

    const qint64 now = kNoon + 6000;
    QCOMPARE(r.progress(Edition::Africa1993, now)[0].box, 4);
    QCOMPARE(r.progress(Edition::Africa1993, now)[0].asked, 3);
    QCOMPARE(r.progress(Edition::Africa1993, now, QuestionKind::Countries, AnswerWay::Write)[0].box, 1);
    QCOMPARE(r.progress(Edition::Africa1993, now, QuestionKind::Countries, AnswerWay::Write)[0].wrong, 1);
    QCOMPARE(r.progress(Edition::Africa1993, now, QuestionKind::Countries, AnswerWay::Choose)[0].right, 1);
    // Both parts of the key count: capitals were never asked in writing, so the box is 0, although
    // Countries has a written answer.
    QCOMPARE(r.progress(Edition::Africa1993, now, QuestionKind::Capitals, AnswerWay::Write)[0].box, 0);
    QVERIFY(r.due(Edition::Africa1993, now).empty());
    QCOMPARE(r.due(Edition::Africa1993, now, QuestionKind::Countries, AnswerWay::Write), std::vector<int>{1});
    QCOMPARE(r.lastGames(10).size(), 3);
    const auto written = r.lastGames(10, QuestionKind::Countries, AnswerWay::Write);
    QCOMPARE(written.size(), 1);
    QCOMPARE(written[0].answer, AnswerWay::Write);
    QCOMPARE(written[0].errors, 1);
    QCOMPARE(r.figures().finished, 3);
    QCOMPARE(r.figures(QuestionKind::Countries, AnswerWay::Write).played, 1);
    // A score of 0 is still a score: a finished game without a right answer gives 0 and not an
    // empty optional.
    QCOMPARE(r.figures(QuestionKind::Countries, AnswerWay::Write).bestScore[0], std::optional<int>(0));
    QCOMPARE(r.figures(QuestionKind::Countries, AnswerWay::Choose).played, 1);
    QCOMPARE(r.figures(QuestionKind::Countries, AnswerWay::Choose).finished, 0);
    const QStringList lines = QString::fromUtf8(r.csv(Edition::Africa1993, now, QuestionKind::Countries, AnswerWay::Write))
                                  .split(QStringLiteral("\r\n"));
    QVERIFY2(lines[1].startsWith(QStringLiteral("Niger,pays,en écrivant le nom,1,0,1,")), qPrintable(lines[1]));

    // Sent with their ways; from another machine, a chosen answer goes to the chosen box only,
    // and one of a way that is none of ours is left out.
    const auto unsent = r.unsent(10);
    // Oldest first: three clicked, one written, one chosen, so index 3 is the written answer and
    // index 4 the chosen one.
    QCOMPARE(unsent.size(), 5);
    QCOMPARE(unsent[3].answer, QStringLiteral("write"));
    QCOMPARE(unsent[4].answer, QStringLiteral("choose"));
    record::SharedAnswer other = unsent[4];
    other.id = QStringLiteral("b0000000-0000-4000-8000-000000000001");
    other.game = QStringLiteral("b0000000-0000-4000-8000-0000000000aa");
    other.country = 2;
    other.at = kNoon + 5000;
    // Copied after other is complete, so the two differ in id and way alone and takeIn's count of
    // 1 can only come from the unknown way being refused.
    record::SharedAnswer strange = other;
    strange.id = QStringLiteral("b0000000-0000-4000-8000-000000000002");
    strange.answer = QStringLiteral("guess");
    QCOMPARE(r.takeIn({other, strange}), 1);
    QCOMPARE(r.progress(Edition::Africa1993, now, QuestionKind::Countries, AnswerWay::Choose)[1].right, 1);
    QCOMPARE(r.progress(Edition::Africa1993, now)[1].asked, 0);
    QCOMPARE(r.figures(QuestionKind::Countries, AnswerWay::Choose).played, 2);
    QCOMPARE(r.lastGames(10, QuestionKind::Countries, AnswerWay::Choose)[0].answer, AnswerWay::Choose);
    QCOMPARE(r.figures().played, 3);
}

// The child of readOnlyFolder: opens the record, tries an answer, says what was kept.
static int openAndTell(const QString &path)
{
    Record r(path);
    r.open();
    const auto ids = play(r, kNoon);
    printf("%s, %lld answers kept\n", r.recording() ? "recording" : "not recording", qlonglong(ids.size()));
    return 0;
}

int main(int argc, char **argv)
{
    // Set before anything asks for local time, so that dates come out the same on every machine,
    // as the comparison with a stored export needs.
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    // Checked before qExec, which would take --open for one of its own options.
    if (argc == 3 && QByteArray(argv[1]) == "--open")
        return openAndTell(QString::fromLocal8Bit(argv[2]));
    TestRecord test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_record.moc"
