// SPDX-License-Identifier: GPL-3.0-or-later
// The class on the school's server, against a real PostgreSQL the test starts in a temporary
// folder, with the schema the school runs: answers sent once each whatever happens to the
// server or to the program, the pupils kept apart by the server's row-level security, every
// failure one warning while answers wait, and a pupil's records on two machines made one.
// Skips, saying why, where PostgreSQL cannot be started.
#include "classserver.h"
#include "pgcluster.h"
#include "record.h"
#include "schedule.h"
#include "warnings.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

using record::ClassLink;
using record::Record;
using quiz::Edition;
using quiz::GameKind;
using quiz::Outcome;
using quiz::QuestionKind;

namespace {

// A game as a machine plays it: answer i at start + (i + 1) s, ended with its last answer
// when finished, as the window ends it.
struct Played {
    Edition edition;
    GameKind kind;
    QuestionKind question;
    int length;
    qint64 start;
    std::vector<std::pair<int, Outcome>> answers;
    bool finished;
};

void play(Record &r, const Played &g)
{
    r.gameStarted(g.edition, g.kind, g.length, g.start, g.question);
    for (std::size_t i = 0; i < g.answers.size(); ++i)
        r.answer(g.answers[i].first, g.answers[i].second, g.start + qint64(i + 1) * 1000, 700);
    if (g.finished)
        r.gameEnded(g.start + qint64(g.answers.size()) * 1000);
}

// Everything the windows read of a record, for every edition and kind of question, as text.
QStringList everythingShown(Record &r, qint64 now)
{
    QStringList lines;
    for (QuestionKind k : quiz::kQuestionKinds) {
        for (Edition e : quiz::kEditions)
            for (const record::CountryProgress &c : r.progress(e, now, k))
                if (c.asked)
                    lines << QStringLiteral("%1 %2 %3: asked %4 right %5 box %6 last %7 level %8")
                                 .arg(record::questionText(k))
                                 .arg(int(e))
                                 .arg(c.country)
                                 .arg(c.asked)
                                 .arg(c.right)
                                 .arg(c.box)
                                 .arg(c.lastAsked)
                                 .arg(int(c.level));
        for (Edition e : quiz::kEditions)
            lines << QStringLiteral("%1 due in %2: %3").arg(record::questionText(k)).arg(int(e)).arg(r.due(e, now, k).size());
        const record::Figures f = r.figures(k);
        lines << QStringLiteral("%1 figures: %2 played %3 finished, best %4/%5 in %6/%7")
                     .arg(record::questionText(k))
                     .arg(f.played)
                     .arg(f.finished)
                     .arg(f.bestScore[0].value_or(-1))
                     .arg(f.bestScore[1].value_or(-1))
                     .arg(f.bestTime[0].value_or(-1))
                     .arg(f.bestTime[1].value_or(-1));
        for (const record::GameSummary &g : r.lastGames(20, k))
            lines << QStringLiteral("%1 game at %2 ended %3: edition %4 kind %5 length %6, %7 right %8 errors %9 passes")
                         .arg(record::questionText(k))
                         .arg(g.started)
                         .arg(g.ended.value_or(-1))
                         .arg(int(g.edition))
                         .arg(int(g.kind))
                         .arg(g.length)
                         .arg(g.rights)
                         .arg(g.errors)
                         .arg(g.passes);
    }
    return lines;
}

const qint64 kNoon = 1797336000000; // 2026-12-16 12:00 UTC
const char *const kPasswords[][2] = {{"alice", "alice-secret"}, {"bob", "bob-secret"}, {"carole", "carole-secret"},
                                     {"mme_martin", "martin-secret"}};

QString password(const QString &user)
{
    for (const auto &[name, secret] : kPasswords)
        if (user == QLatin1String(name))
            return QLatin1String(secret);
    return QString();
}

// Answers given in games of the whole map, one after another.
void give(Record &r, int count, qint64 at, int first = 0)
{
    for (int i = first; i < first + count; ++i) {
        if (i % 53 == 0 || i == first)
            r.gameStarted(Edition::Africa1993, GameKind::Full, 53, at + i * 1000);
        r.answer(1 + i % 53, i % 3 ? Outcome::Right : Outcome::Wrong, at + i * 1000 + 500, 400);
        if (i % 53 == 52)
            r.gameEnded(at + i * 1000 + 600);
    }
}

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

class TestClassServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noServiceNothingRuns();
    void serverStoppedMidGame();
    void killedWhileSending();
    void rowLevelSecurity();
    void failures_data();
    void failures();
    void twoRecordsOnePupil();
    void fetchedAsIfPlayedHere();
    void classViewFromSummaries();
    void migratedRecordIsSent();

private:
    // This machine joins as a login: a service file with no password in it, and the password
    // in a file of libpq's own, of mode 0600 unless told otherwise.
    void join(const QString &user, const QString &secret, int port = 0, QFileDevice::Permissions mode = {});
    QString recordPath(const QString &name) { return work_->filePath(name + QStringLiteral(".sqlite")); }
    int onServer(const QString &pupil)
    {
        return pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.answers WHERE pupil = '%1'").arg(pupil)).toInt();
    }
    bool waitSent(Record &r, int ms)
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

void TestClassServer::initTestCase()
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

void TestClassServer::init()
{
    if (!noServer_.isEmpty())
        QSKIP(qPrintable(noServer_));
    work_ = std::make_unique<QTemporaryDir>();
    qputenv("PGSYSCONFDIR", work_->path().toLocal8Bit()); // no machine-wide service file
    pg_.admin(QStringLiteral("DELETE FROM quelmar.answers"));
}

void TestClassServer::cleanup()
{
    qunsetenv("PGSERVICEFILE");
    qunsetenv("PGPASSFILE");
    work_.reset();
}

void TestClassServer::join(const QString &user, const QString &secret, int port, QFileDevice::Permissions mode)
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

// Through psql with A's own login: B's answers cannot be read, changed or deleted, no answer
// can be added as B, and no class can be read; the teacher reads the class and writes nothing.
void TestClassServer::rowLevelSecurity()
{
    pg_.admin(QStringLiteral(
        "INSERT INTO quelmar.answers (id, pupil, game, game_started, game_length, at, edition, kind, country, outcome, think_ms)"
        " VALUES (gen_random_uuid(), 'bob', gen_random_uuid(), 1, 53, 2, 'today', 'full', 4, 'right', 10),"
        " (gen_random_uuid(), 'carole', gen_random_uuid(), 1, 53, 2, 'today', 'full', 5, 'wrong', 10)"));
    const QString a = password(QStringLiteral("alice"));
    QString out;
    QVERIFY2(pg_.psqlAs(QStringLiteral("alice"), a, QStringLiteral("SELECT count(*) FROM quelmar.answers"), &out), qPrintable(out));
    QCOMPARE(out, QStringLiteral("0"));
    QVERIFY(!pg_.psqlAs(QStringLiteral("alice"), a, QStringLiteral("UPDATE quelmar.answers SET outcome = 'wrong'"), &out));
    QVERIFY2(out.contains(QLatin1String("permission denied")), qPrintable(out));
    QVERIFY(pg_.psqlAs(QStringLiteral("alice"), a, QStringLiteral("DELETE FROM quelmar.answers WHERE pupil = 'bob'"), &out));
    QVERIFY(!pg_.psqlAs(QStringLiteral("alice"), a,
                        QStringLiteral("INSERT INTO quelmar.answers (id, pupil, game, game_started, game_length, at, edition, kind,"
                                       " country, outcome, think_ms) VALUES (gen_random_uuid(), 'bob', gen_random_uuid(), 1, 53, 2,"
                                       " 'today', 'full', 4, 'right', 10)"),
                        &out));
    QVERIFY2(out.contains(QLatin1String("row-level security")), qPrintable(out));
    QVERIFY(!pg_.psqlAs(QStringLiteral("alice"), a, QStringLiteral("SELECT name FROM quelmar.classes"), &out));
    QVERIFY2(out.contains(QLatin1String("permission denied")), qPrintable(out));
    QVERIFY(pg_.psqlAs(QStringLiteral("alice"), a, QStringLiteral("SELECT quelmar.is_teacher()"), &out));
    QCOMPARE(out, QStringLiteral("f"));
    QCOMPARE(onServer(QStringLiteral("bob")), 1);

    const QString t = password(QStringLiteral("mme_martin"));
    QVERIFY(pg_.psqlAs(QStringLiteral("mme_martin"), t, QStringLiteral("SELECT pupil FROM quelmar.answers ORDER BY 1"), &out));
    QCOMPARE(out, QStringLiteral("bob")); // carole is in another teacher's class
    QVERIFY(pg_.psqlAs(QStringLiteral("mme_martin"), t, QStringLiteral("SELECT name FROM quelmar.classes"), &out));
    QCOMPARE(out, QStringLiteral("CM2 A"));
    QVERIFY(!pg_.psqlAs(QStringLiteral("mme_martin"), t, QStringLiteral("DELETE FROM quelmar.answers"), &out));
    QVERIFY(pg_.psqlAs(QStringLiteral("mme_martin"), t, QStringLiteral("SELECT quelmar.is_teacher()"), &out));
    QCOMPARE(out, QStringLiteral("t"));

    // The pupil's program learns it is no teacher's; the teacher's that it is.
    for (const char *who : {"alice", "mme_martin"}) {
        join(QLatin1String(who), password(QLatin1String(who)));
        Record r(recordPath(QLatin1String(who)));
        QVERIFY(r.open());
        ClassLink link(r);
        QSignalSpy rounds(&link, &ClassLink::roundOver);
        QVERIFY(link.start());
        QVERIFY(rounds.wait(10000));
        QCOMPARE(rounds[0][0].toBool(), true);
        QCOMPARE(link.teacher(), qstrcmp(who, "mme_martin") == 0);
    }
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

// One pupil, two machines, two local records: each ends with every answer of both, and the
// review boxes and games follow the answers from the other machine.
void TestClassServer::twoRecordsOnePupil()
{
    join(QStringLiteral("carole"), password(QStringLiteral("carole")));
    Record a(recordPath(QStringLiteral("a"))), b(recordPath(QStringLiteral("b")));
    QVERIFY(a.open() && b.open());
    give(a, 60, kNoon);
    b.gameStarted(Edition::Today, GameKind::Full, 54, kNoon + 500000);
    for (int i = 1; i <= 20; ++i)
        b.answer(i, Outcome::Right, kNoon + 500000 + i * 1000, 300);
    ClassLink la(a), lb(b);
    la.setInterval(200);
    lb.setInterval(200);
    QSignalSpy arrivedA(&la, &ClassLink::answersArrived), arrivedB(&lb, &ClassLink::answersArrived);
    QVERIFY(la.start() && lb.start());
    QVERIFY(waitSent(a, 20000) && waitSent(b, 20000));
    QTRY_VERIFY_WITH_TIMEOUT(!arrivedA.isEmpty() && !arrivedB.isEmpty(), 20000);
    QTest::qWait(600); // a round more each: nothing else comes
    for (Record *r : {&a, &b}) {
        int answers = 0;
        for (const auto &g : r->lastGames(10))
            answers += g.rights + g.errors + g.passes;
        QCOMPARE(answers, 80);
        QCOMPARE(r->lastGames(10).size(), 3);
        // Country 1 of the old map: answered right at 53 and wrong at 0, in that order of time.
        const auto rows = r->progress(Edition::Africa1993, kNoon + 100000);
        QCOMPARE(rows[0].asked, 2);
        QCOMPARE(r->progress(Edition::Today, kNoon + 600000)[0].box, quiz::review::nextBox(0, Outcome::Right));
    }
    QCOMPARE(onServer(QStringLiteral("carole")), 80);
}

// Each machine's games, of every kind of question, reach the other one's record as if they had
// been played there: boxes, counts, figures and games, compared with a record where all of them
// were played one after another. The other machine's games come earlier and later than its own.
void TestClassServer::fetchedAsIfPlayedHere()
{
    join(QStringLiteral("carole"), password(QStringLiteral("carole")));
    const qint64 day = 86400000;
    std::vector<std::pair<int, Outcome>> all53, all54, capitals, review;
    for (int n = 1; n <= 53; ++n)
        all53.emplace_back(n, n % 4 ? Outcome::Right : n % 8 ? Outcome::Wrong : Outcome::Passed);
    for (int n = 1; n <= 54; ++n)
        all54.emplace_back(n, Outcome::Right);
    for (int n = 1; n <= 10; ++n)
        capitals.emplace_back(n, n % 3 ? Outcome::Right : Outcome::Shown);
    for (int n : {4, 8, 12})
        review.emplace_back(n, Outcome::Right);
    const std::vector<Played> onA{{Edition::Africa1993, GameKind::Full, QuestionKind::Countries, 53, kNoon - 10 * day, all53, true},
                                  {Edition::Africa1993, GameKind::Full, QuestionKind::Capitals, 53, kNoon - 3 * day, capitals, false}};
    const std::vector<Played> onB{{Edition::Today, GameKind::Full, QuestionKind::Flags, 54, kNoon - 7 * day, all54, true},
                                  {Edition::Africa1993, GameKind::Review, QuestionKind::Countries, 3, kNoon - day, review, true},
                                  {Edition::Today, GameKind::Full, QuestionKind::Capitals, 54, kNoon - 2 * day, capitals, false}};
    Record a(recordPath(QStringLiteral("a"))), b(recordPath(QStringLiteral("b"))), here(recordPath(QStringLiteral("here")));
    QVERIFY(a.open() && b.open() && here.open());
    std::vector<Played> inOrder = onA;
    inOrder.insert(inOrder.end(), onB.begin(), onB.end());
    std::sort(inOrder.begin(), inOrder.end(), [](const Played &x, const Played &y) { return x.start < y.start; });
    for (const Played &g : inOrder)
        play(here, g);
    for (const Played &g : onA)
        play(a, g);
    for (const Played &g : onB)
        play(b, g);

    ClassLink la(a), lb(b);
    la.setInterval(200);
    lb.setInterval(200);
    QVERIFY(la.start() && lb.start());
    QVERIFY(waitSent(a, 20000) && waitSent(b, 20000));
    QSignalSpy roundsA(&la, &ClassLink::roundOver), roundsB(&lb, &ClassLink::roundOver);
    QTRY_VERIFY_WITH_TIMEOUT(roundsA.size() >= 2 && roundsB.size() >= 2, 20000); // each has fetched after both sent
    const QStringList expected = everythingShown(here, kNoon);
    QVERIFY(expected.size() > 100);
    QCOMPARE(everythingShown(a, kNoon), expected);
    QCOMPARE(everythingShown(b, kNoon), expected);
    QCOMPARE(onServer(QStringLiteral("carole")), 53 + 10 + 54 + 3 + 10);
}

// "Ma classe" reads the summaries the server keeps as answers come and go; they give what the
// answers themselves give, for each kind of question, after sending and after a pupil forgets.
// Pupils read only their own summaries, teachers only their classes'.
void TestClassServer::classViewFromSummaries()
{
    const qint64 day = 86400000;
    std::vector<std::pair<int, Outcome>> some, others;
    for (int n = 1; n <= 53; ++n) {
        some.emplace_back(n, n % 5 ? Outcome::Right : Outcome::Wrong);
        others.emplace_back(54 - n, n % 2 ? Outcome::Right : Outcome::Passed);
    }
    for (const char *who : {"alice", "bob", "carole"}) {
        join(QLatin1String(who), password(QLatin1String(who)));
        Record r(recordPath(QLatin1String(who)));
        QVERIFY(r.open());
        for (int g = 0; g < 6; ++g)
            play(r, {Edition::Africa1993, GameKind::Full, quiz::kQuestionKinds[std::size_t(g % 3)], 53, kNoon - (20 - g * 3) * day,
                     g % 2 ? some : others, true});
        ClassLink link(r);
        link.setInterval(200);
        QVERIFY(link.start());
        QVERIFY(waitSent(r, 20000));
    }
    join(QStringLiteral("mme_martin"), password(QStringLiteral("mme_martin")));
    const auto views = [](record::ClassFilter f) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("teacher"));
        db.setConnectOptions(QStringLiteral("service=quelmar"));
        QStringList both;
        if (!db.open())
            return QStringList{db.lastError().text()};
        for (int dated = 0; dated < 2; ++dated) {
            f.from = dated ? 1 : 0;
            const record::ClassView v = record::readClassView(db, f);
            QStringList text{v.className, v.error};
            for (const record::PupilRow &p : v.pupils)
                text << QStringLiteral("%1: %2 games, last %3, %4 known %5 in progress %6 to review")
                            .arg(p.role)
                            .arg(p.games)
                            .arg(p.last)
                            .arg(p.known)
                            .arg(p.inProgress)
                            .arg(p.toReview);
            for (const auto &[country, share] : v.knownShare)
                text << QStringLiteral("%1 known by %2").arg(country).arg(share);
            for (const auto &[country, count] : v.missed)
                text << QStringLiteral("%1 missed %2").arg(country).arg(count);
            both << text.join(QLatin1Char('\n'));
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("teacher"));
        return both;
    };
    for (QuestionKind k : quiz::kQuestionKinds) {
        record::ClassFilter f;
        f.question = record::questionText(k);
        f.now = kNoon;
        const QStringList two = views(f);
        QCOMPARE(two.size(), 2);
        QCOMPARE(two[0], two[1]);
        QVERIFY2(two[0].contains(QLatin1String("alice: 2 games")) && two[0].contains(QLatin1String("bob: 2 games")), qPrintable(two[0]));
        QVERIFY2(!two[0].contains(QLatin1String("carole")), qPrintable(two[0]));
        QVERIFY2(two[0].contains(QLatin1String("missed")), qPrintable(two[0]));
    }
    QCOMPARE(pg_.admin(QStringLiteral("SELECT sum(asked) FROM quelmar.summary")), QStringLiteral("954")); // 3 pupils x 6 x 53

    // Alice forgets her progress: her summaries go with her answers, Bob's stay.
    QString out;
    QVERIFY(pg_.psqlAs(QStringLiteral("alice"), password(QStringLiteral("alice")), QStringLiteral("DELETE FROM quelmar.answers"), &out));
    QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.summary WHERE pupil = 'alice'")), QStringLiteral("0"));
    QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.games WHERE pupil = 'alice'")), QStringLiteral("0"));
    record::ClassFilter f;
    f.now = kNoon;
    const QStringList after = views(f);
    QCOMPARE(after[0], after[1]);
    QVERIFY2(after[0].contains(QLatin1String("alice: 0 games")) && after[0].contains(QLatin1String("bob: 2 games")), qPrintable(after[0]));

    // Who reads which summaries: a pupil their own, a teacher their classes', nobody writes them.
    QVERIFY(pg_.psqlAs(QStringLiteral("bob"), password(QStringLiteral("bob")),
                       QStringLiteral("SELECT DISTINCT pupil FROM quelmar.summary UNION SELECT DISTINCT pupil FROM quelmar.games"), &out));
    QCOMPARE(out, QStringLiteral("bob"));
    QVERIFY(!pg_.psqlAs(QStringLiteral("bob"), password(QStringLiteral("bob")),
                        QStringLiteral("UPDATE quelmar.summary SET streak = 9"), &out));
    QVERIFY2(out.contains(QLatin1String("permission denied")), qPrintable(out));
    QVERIFY(pg_.psqlAs(QStringLiteral("mme_martin"), password(QStringLiteral("mme_martin")),
                       QStringLiteral("SELECT string_agg(DISTINCT pupil::text, ',') FROM quelmar.summary"), &out));
    QCOMPARE(out, QStringLiteral("bob")); // alice forgot; carole is another teacher's
    QVERIFY(!pg_.psqlAs(QStringLiteral("mme_martin"), password(QStringLiteral("mme_martin")),
                        QStringLiteral("DELETE FROM quelmar.games"), &out));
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
