// SPDX-License-Identifier: GPL-3.0-or-later
// The class's answers sent to the school's server, against a real PostgreSQL the test starts in
// a temporary folder, with the schema the school runs: each sent once whatever happens to the
// server or to the program, every failure one warning while answers wait, and a record from
// before the server sent whole. Skips, saying why, where PostgreSQL cannot be started.
#include "classserverfixture.h"
#include "warnings.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/stat.h>

using record::ClassLink;
using record::Record;

namespace {

// Keeps the main thread's largest gap between two ticks of a 20 ms timer: the window's view.
class Stalls : public QObject {
public:
    Stalls()
    {
        timer_.start();
        clock_.start();
        connect(&timer_, &QTimer::timeout, this, [this] {
            worst_ = std::max(worst_, clock_.restart());
        });
        timer_.setInterval(20);
    }
    qint64 worst() const { return worst_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 worst_ = 0;
};

} // namespace

class TestClassServer : public ClassServerTest {
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void noServiceNothingRuns();
    void serverStoppedMidGame();
    void killedWhileSending();
    void failures_data();
    void failures();
    void migratedRecordIsSent();
};

// No service named quelmar: no thread, no connection, no warning, and the record as it was.
void TestClassServer::noServiceNothingRuns()
{
    QFile other(work_->filePath(QStringLiteral("pg_service.conf")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("[payroll]\nhost=127.0.0.1\n");
    other.close();
    qputenv("PGSERVICEFILE", other.fileName().toLocal8Bit());
    WarningCatcher warnings;
    Record r(recordPath(QStringLiteral("a")));
    QVERIFY(r.open());
    give(r, 3, kNoon);
    ClassLink link(r);
    QVERIFY(!link.start());
    QVERIFY(!link.running());
    QCOMPARE(warnings.count(), 0);
    QCOMPARE(r.unsentCount(), 3);
}

// The server stops as a crash would, mid-game, and 100 answers are given while it is away:
// one warning, play goes on, and once it is back all of them are there, each once.
void TestClassServer::serverStoppedMidGame()
{
    join(QStringLiteral("alice"), password(QStringLiteral("alice")));
    WarningCatcher warnings;
    Record r(recordPath(QStringLiteral("a")));
    QVERIFY(r.open());
    ClassLink link(r);
    link.setInterval(200);
    QVERIFY(link.start());
    give(r, 10, kNoon);
    link.soon();
    QVERIFY(waitSent(r, 20000));
    QCOMPARE(onServer(QStringLiteral("alice")), 10);

    pg_.stop(QStringLiteral("immediate"));
    Stalls stalls;
    QSignalSpy rounds(&link, &ClassLink::roundOver);
    for (int i = 0; i < 100; ++i) {
        give(r, 1, kNoon + 100000, 10 + i);
        link.soon();
        QTest::qWait(5);
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::count_if(rounds.begin(), rounds.end(), [](const QList<QVariant> &a) { return !a[0].toBool(); }) >= 2, 20000);
    QCOMPARE(r.unsentCount(), 100);
    QCOMPARE(warnings.count(), 1);
    QVERIFY2(warnings.last().contains(QLatin1String("answers wait")), qPrintable(warnings.last()));
    QVERIFY(!warnings.last().contains(password(QStringLiteral("alice"))));
    QVERIFY2(stalls.worst() < 1000, qPrintable(QString::number(stalls.worst())));

    QString out;
    QVERIFY2(pg_.startServer(&out), qPrintable(out));
    QVERIFY(waitSent(r, 30000));
    QCOMPARE(onServer(QStringLiteral("alice")), 110);
    QCOMPARE(pg_.admin(QStringLiteral("SELECT count(DISTINCT (at, country)) FROM quelmar.answers")), QStringLiteral("110"));
    QCOMPARE(warnings.count(), 1);
}

// The sender killed with SIGKILL again and again while it sends: nothing lost, nothing doubled.
void TestClassServer::killedWhileSending()
{
    join(QStringLiteral("bob"), password(QStringLiteral("bob")));
    const QString path = recordPath(QStringLiteral("b"));
    QStringList ids;
    {
        Record r(path);
        QVERIFY(r.open());
        give(r, 3000, kNoon);
        for (const auto &a : r.unsent(5000))
            ids.append(a.id);
    }
    QCOMPARE(ids.size(), 3000);
    QRandomGenerator rng(30);
    int killedMidway = 0;
    for (int round = 0; round < 8; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--send"), path});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(20000)); // "sending"
        QTest::qWait(int(rng.bounded(5, 300)));
        // A child already gone has no id: kill(0) would end the whole process group, ctest too.
        if (const qint64 pid = child.processId(); pid > 0)
            ::kill(pid_t(pid), SIGKILL);
        QVERIFY(child.state() == QProcess::NotRunning || child.waitForFinished(5000));
        const int there = onServer(QStringLiteral("bob"));
        if (there > 0 && there < 3000)
            ++killedMidway;
    }
    qInfo("%d of 8 kills fell while answers were on their way", killedMidway);
    Record r(path);
    QVERIFY(r.open());
    ClassLink link(r);
    link.setInterval(200);
    QVERIFY(link.start());
    QVERIFY(waitSent(r, 60000));
    QCOMPARE(onServer(QStringLiteral("bob")), 3000);
    QStringList server = pg_.admin(QStringLiteral("SELECT id FROM quelmar.answers ORDER BY id")).split(QLatin1Char('\n'));
    std::sort(ids.begin(), ids.end());
    QCOMPARE(server, ids);
}

void TestClassServer::failures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("wrong password") << "password";
    QTest::newRow(".pgpass readable by others") << "pgpass";
    QTest::newRow("garbled service file") << "garbled";
    QTest::newRow("service file of binary garbage") << "binary";
    QTest::newRow("service file is a pipe") << "pipe";
    QTest::newRow("service file of 50 MB") << "large";
    QTest::newRow("closed port") << "port";
    QTest::newRow("slow server") << "slow";
}

// Each: one warning, no password in it, the main thread never held up, the answers kept
// waiting; and where the fault is mended, they go.
void TestClassServer::failures()
{
    QFETCH(QString, fault);
    const QString secret = password(QStringLiteral("alice"));
    join(QStringLiteral("alice"), fault == QLatin1String("password") ? QStringLiteral("not-her-password") : secret,
         fault == QLatin1String("port") ? loopback::freePort() : 0,
         fault == QLatin1String("pgpass") ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther : QFileDevice::Permissions());
    const QString service = qEnvironmentVariable("PGSERVICEFILE");
    if (fault == QLatin1String("garbled")) {
        QFile f(service);
        QVERIFY(f.open(QIODevice::Append));
        f.write("host\n=\"'; DROP TABLE x\n[[[\n");
    } else if (fault == QLatin1String("binary")) {
        QFile f(service);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[quelmar]\n\0\xff\xfe\x01", 14).repeated(64));
    } else if (fault == QLatin1String("pipe")) {
        QFile::remove(service);
        QCOMPARE(mkfifo(QFile::encodeName(service).constData(), 0600), 0);
    } else if (fault == QLatin1String("large")) {
        QFile f(service);
        QVERIFY(f.open(QIODevice::Append));
        QVERIFY(f.resize(50 << 20));
    } else if (fault == QLatin1String("slow")) {
        pg_.admin(QStringLiteral("CREATE FUNCTION quelmar.slowly() RETURNS trigger LANGUAGE plpgsql AS"
                                 " $$ BEGIN PERFORM pg_sleep(30); RETURN NEW; END $$;"
                                 " CREATE TRIGGER slowly BEFORE INSERT ON quelmar.answers FOR EACH STATEMENT"
                                 " EXECUTE FUNCTION quelmar.slowly()"));
    }
    WarningCatcher warnings;
    Record r(recordPath(QStringLiteral("a")));
    QVERIFY(r.open());
    give(r, 5, kNoon);
    ClassLink link(r);
    link.setInterval(300);
    Stalls stalls;
    QElapsedTimer started;
    started.start();
    const bool unread = fault == QLatin1String("pipe") || fault == QLatin1String("large") || fault == QLatin1String("binary");
    QCOMPARE(link.start(), !unread);
    QVERIFY2(started.elapsed() < 500, qPrintable(QString::number(started.elapsed())));
    if (!unread) {
        QSignalSpy rounds(&link, &ClassLink::roundOver);
        const int wanted = fault == QLatin1String("slow") ? 1 : 3;
        QTRY_VERIFY_WITH_TIMEOUT(rounds.size() >= wanted, 30000);
        for (const auto &round : rounds)
            QCOMPARE(round[0].toBool(), false);
    } else {
        QTest::qWait(300);
    }
    QCOMPARE(warnings.count(), 1);
    QVERIFY(!warnings.last().contains(secret));
    QVERIFY(!warnings.last().contains(QLatin1String("not-her-password")));
    QVERIFY2(stalls.worst() < 1000, qPrintable(QString::number(stalls.worst())));
    QCOMPARE(r.unsentCount(), 5);
    QCOMPARE(onServer(QStringLiteral("alice")), 0);
    qInfo("%s", qPrintable(warnings.last()));

    if (fault == QLatin1String("slow")) {
        pg_.admin(QStringLiteral("DROP TRIGGER slowly ON quelmar.answers; DROP FUNCTION quelmar.slowly()"));
        QVERIFY(waitSent(r, 30000));
        QCOMPARE(onServer(QStringLiteral("alice")), 5);
    } else if (fault == QLatin1String("password")) {
        join(QStringLiteral("alice"), secret);
        QVERIFY(waitSent(r, 30000));
        QCOMPARE(onServer(QStringLiteral("alice")), 5);
        QCOMPARE(warnings.count(), 1);
    }
}

// A record from before the server: migrated, every old answer gets an id and is sent once.
void TestClassServer::migratedRecordIsSent()
{
    join(QStringLiteral("alice"), password(QStringLiteral("alice")));
    const QString path = recordPath(QStringLiteral("old"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QFile f(QStringLiteral(QUELMAR_SOURCE_DIR "/tests/fixtures/record-v2.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString text;
        for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
            if (!line.startsWith(QLatin1String("--")))
                text += line + QLatin1Char('\n');
        QSqlQuery q(db);
        for (const QString &s : text.split(QLatin1Char(';')))
            if (!s.trimmed().isEmpty())
                QVERIFY2(q.exec(s), qPrintable(q.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    Record r(path);
    QVERIFY(r.open());
    QCOMPARE(r.unsentCount(), 16);
    ClassLink link(r);
    link.setInterval(200);
    QVERIFY(link.start());
    QVERIFY(waitSent(r, 20000));
    QCOMPARE(onServer(QStringLiteral("alice")), 16);
}

// The child of killedWhileSending: sends the record's answers until killed.
static int sendForever(const QString &path)
{
    Record r(path);
    if (!r.open())
        return 2;
    ClassLink link(r);
    link.setInterval(50);
    if (!link.start())
        return 3;
    std::printf("sending\n");
    std::fflush(stdout);
    QObject::connect(&link, &ClassLink::roundOver, [&] {
        if (r.unsentCount() == 0)
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}

int main(int argc, char **argv)
{
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--send")
        return sendForever(QString::fromLocal8Bit(argv[2]));
    TestClassServer test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_classserver.moc"
