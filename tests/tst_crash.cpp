// SPDX-License-Identifier: GPL-3.0-or-later
// The record survives what a player's machine does to it: the real window, playing in a child
// process, killed with SIGKILL at random moments again and again, and two copies recording at
// once. The file must stay whole and hold every answer the window was told was kept. Each is
// done on a local disk and again in a network home folder: an sshfs mount the test makes.
//   QUELMAR_CRASH_KILLS=<n> tst_crash      kills more (or fewer) times than the usual 50 (20 there)
#include "TButton.h"
#include "Unit1.h"
#include "Unit2.h"
#include "harness.h"
#include "learning.h"
#include "sshfsmount.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <map>

namespace {

// id -> "country outcome", as the child printed them once kept.
using Kept = std::map<qint64, QString>;

Kept parseKept(const QByteArray &out)
{
    Kept kept;
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 4 && f[0] == "kept")
            kept[f[1].toLongLong()] = QString::fromLatin1(f[2] + ' ' + f[3]);
    }
    return kept;
}

struct Check {
    QString integrity;
    Kept stored;
};

Check readBack(const QString &path)
{
    Check c;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                c.integrity = q.value(0).toString();
            q.exec(QStringLiteral("SELECT id, country, outcome FROM answers"));
            while (q.next())
                c.stored[q.value(0).toLongLong()] = q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return c;
}

QProcess *startChild(const QString &home, const QStringList &args, QObject *parent)
{
    auto *child = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child->setProcessEnvironment(env);
    child->start(QCoreApplication::applicationFilePath(), args);
    return child;
}

// The child: the real window plays games of random answers, and prints each answer the record
// kept, as soon as it is kept; with a count, it stops after that many and quits normally.
int play(quint32 seed, int answers)
{
    int argc = 1;
    char name[] = "quelmar";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Quelmar program;
    TForm1 &form = program.window();
    QRandomGenerator rng(seed);
    form.session().setSeedSource([&rng] { return rng.generate64(); });
    int kept = 0, given = 0;
    QObject::connect(form.learning, &Learning::answerKept, [&kept](qint64 id, int country, quiz::Outcome outcome) {
        static const char *const names[] = {"right", "wrong", "passed", "shown"};
        std::printf("kept %lld %d %s\n", qlonglong(id), country, names[int(outcome)]);
        std::fflush(stdout);
        ++kept;
    });
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    record::Record &r = form.learning->record();
    std::printf("ready %s\n", r.recording() ? qPrintable(r.journalMode()) : "unrecorded");
    std::fflush(stdout);
    QWindow *win = form.windowHandle();
    // Unrecorded, a copy plays on all the same, as many answers as it was asked.
    while (answers == 0 || (r.recording() ? kept : given) < answers) {
        const quiz::Quiz &g = form.game();
        if (g.phase() != quiz::Phase::Asking && g.phase() != quiz::Phase::Showing) {
            QTest::mouseClick(win, Qt::LeftButton, {}, form.re_commencer->geometry().center());
            continue;
        }
        const int asked = g.state().ordre[std::size_t(g.state().rang)];
        ++given;
        const int roll = int(rng.bounded(10));
        if (roll < 6)
            QTest::mouseClick(win, Qt::LeftButton, {}, harness::dotCentre(asked));
        else if (roll < 8 || g.phase() == quiz::Phase::Showing)
            QTest::mouseClick(win, Qt::LeftButton, {}, form.boutonPasse->geometry().center());
        else {
            int other = 0;
            for (int n : g.boardCountries())
                if (n != asked && g.couleur(n) == quiz::kWhite)
                    other = n;
            QTest::mouseClick(win, Qt::LeftButton, {}, harness::dotCentre(other ? other : asked));
        }
        QCoreApplication::processEvents();
    }
    return 0;
}

} // namespace

class TestCrash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void killedAtRandom_data();
    void killedAtRandom();
    void twoCopiesAtOnce_data();
    void twoCopiesAtOnce();
    void cleanupTestCase() { mount_.stop(); }

private:
    // A fresh home folder on the row's disk.
    std::unique_ptr<QTemporaryDir> home(const QString &disk)
    {
        if (disk == QLatin1String("local"))
            return std::make_unique<QTemporaryDir>();
        return std::make_unique<QTemporaryDir>(mount_.path() + QStringLiteral("/home-XXXXXX"));
    }

    SshfsMount mount_;
    QString noMount_;
};

void TestCrash::initTestCase()
{
    if (!mount_.start(&noMount_))
        qInfo("the network folder's rows will skip: %s", qPrintable(noMount_));
}

void TestCrash::killedAtRandom_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<int>("kills");
    bool ok = false;
    const int kills = qEnvironmentVariableIntValue("QUELMAR_CRASH_KILLS", &ok);
    QTest::newRow("local disk") << "local" << (ok ? kills : 50);
    QTest::newRow("network folder (sshfs)") << "sshfs" << (ok ? kills : 20);
}

void TestCrash::killedAtRandom()
{
    QFETCH(QString, disk);
    QFETCH(int, kills);
    if (disk != QLatin1String("local") && mount_.path().isEmpty())
        QSKIP(qPrintable(QStringLiteral("no network folder: %1").arg(noMount_)));
    const auto folder = home(disk);
    QVERIFY(folder->isValid());
    const QTemporaryDir &home = *folder;
    const QString path = home.path() + QStringLiteral("/Quelmar/progres.sqlite");
    const QByteArray journal = disk == QLatin1String("local") ? "ready wal\n" : "ready truncate\n";
    QRandomGenerator rng(2026);
    Kept all;
    for (int round = 0; round < kills; ++round) {
        std::unique_ptr<QProcess> child(startChild(home.path(), {QStringLiteral("--play"), QString::number(rng.generate())}, nullptr));
        QVERIFY(child->waitForStarted());
        QByteArray out;
        while (!out.contains("\n") && child->state() == QProcess::Running) {
            child->waitForReadyRead(5000);
            out += child->readAllStandardOutput();
        }
        QVERIFY2(out.startsWith(journal), (out + child->readAllStandardError()).constData());
        // Killed while writing: once it has kept its first answer, however slow the disk.
        while (!out.contains("kept ") && child->state() == QProcess::Running && child->waitForReadyRead(10000))
            out += child->readAllStandardOutput();
        QTest::qWait(int(rng.bounded(20, 400)));
        // A child already gone has no id: kill(0) would end the whole process group, ctest too.
        if (const qint64 pid = child->processId(); pid > 0)
            ::kill(pid_t(pid), SIGKILL);
        QVERIFY(child->state() == QProcess::NotRunning || child->waitForFinished(5000));
        out += child->readAllStandardOutput();
        const Kept kept = parseKept(out);
        all.insert(kept.begin(), kept.end());
        const Check c = readBack(path);
        QCOMPARE(c.integrity, QStringLiteral("ok"));
        for (const auto &[id, answer] : all) {
            const auto it = c.stored.find(id);
            QVERIFY2(it != c.stored.end(), qPrintable(QStringLiteral("round %1: answer %2 lost").arg(round).arg(id)));
            QCOMPARE(it->second, answer);
        }
    }
    qInfo("%d kills, %d answers kept and found", kills, int(all.size()));
    QVERIFY(all.size() > size_t(kills));
}

void TestCrash::twoCopiesAtOnce_data()
{
    QTest::addColumn<QString>("disk");
    QTest::newRow("local disk") << "local";
    QTest::newRow("network folder (sshfs)") << "sshfs";
}

// Two windows recording into one file at the same time. On a local disk neither loses an
// answer, neither warns, and both close the file cleanly at the end. In a network folder the
// first holds the file and keeps every answer; the second says once that it is in use and
// plays on unrecorded.
void TestCrash::twoCopiesAtOnce()
{
    QFETCH(QString, disk);
    if (disk != QLatin1String("local") && mount_.path().isEmpty())
        QSKIP(qPrintable(QStringLiteral("no network folder: %1").arg(noMount_)));
    const bool local = disk == QLatin1String("local");
    const auto folder = home(disk);
    const QTemporaryDir &home = *folder;
    const QString path = home.path() + QStringLiteral("/Quelmar/progres.sqlite");
    QDir().mkpath(home.path() + QStringLiteral("/Quelmar"));
    QObject owner;
    QProcess *a = startChild(home.path(), {QStringLiteral("--play"), QStringLiteral("1"), QStringLiteral("300")}, &owner);
    QProcess *b = startChild(home.path(), {QStringLiteral("--play"), QStringLiteral("2"), QStringLiteral("300")}, &owner);
    QVERIFY(a->waitForFinished(120000) && b->waitForFinished(120000));
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->exitCode(), 0);
    const QByteArray errA = a->readAllStandardError(), errB = b->readAllStandardError();
    Kept kept = parseKept(a->readAllStandardOutput());
    Kept more = parseKept(b->readAllStandardOutput());
    if (local) {
        const QByteArray errors = errA + errB;
        QVERIFY2(!errors.contains("quelmar:") && !errors.contains("not recorded"), errors.constData());
        QCOMPARE(int(kept.size()), 300);
        QCOMPARE(int(more.size()), 300);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal"))); // closed cleanly: the journal folded back
    } else {
        const bool aFirst = kept.size() >= more.size();
        const QByteArray &second = aFirst ? errB : errA;
        QCOMPARE(int((aFirst ? kept : more).size()), 300);
        QCOMPARE(int((aFirst ? more : kept).size()), 0);
        QVERIFY2(!(aFirst ? errA : errB).contains("quelmar:"), (aFirst ? errA : errB).constData());
        QCOMPARE(second.count("in use by another copy of Quelmar"), 1);
        QCOMPARE(second.count("progress is not recorded"), 1);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
    }
    const size_t total = kept.size() + more.size();
    kept.insert(more.begin(), more.end());
    QCOMPARE(kept.size(), total); // no id given twice
    const Check c = readBack(path);
    QCOMPARE(c.integrity, QStringLiteral("ok"));
    QCOMPARE(c.stored, kept);
}

int main(int argc, char **argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--play")
        return play(QByteArray(argv[2]).toUInt(), argc >= 4 ? QByteArray(argv[3]).toInt() : 0);
    QCoreApplication app(argc, argv);
    TestCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash.moc"
