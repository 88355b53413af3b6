// SPDX-License-Identifier: GPL-3.0-or-later
// The record survives what a player's machine does to it: the real window, playing in a child
// process, killed with SIGKILL at random moments again and again, and two copies recording at
// once. The file must stay whole and hold every answer the window was told was kept.
//   QUELMAR_CRASH_KILLS=<n> tst_crash      kills more (or fewer) times than the usual 50
#include "TButton.h"
#include "Unit1.h"
#include "Unit2.h"
#include "harness.h"
#include "learning.h"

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
    TForm1 form;
    TForm2 about;
    QRandomGenerator rng(seed);
    form.session().setSeedSource([&rng] { return rng.generate64(); });
    int kept = 0;
    QObject::connect(form.learning, &Learning::answerKept, [&kept](qint64 id, int country, quiz::Outcome outcome) {
        static const char *const names[] = {"right", "wrong", "passed", "shown"};
        std::printf("kept %lld %d %s\n", qlonglong(id), country, names[int(outcome)]);
        std::fflush(stdout);
        ++kept;
    });
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    std::printf("ready\n");
    std::fflush(stdout);
    QWindow *win = form.windowHandle();
    while (answers == 0 || kept < answers) {
        const quiz::Quiz &g = form.game();
        if (g.phase() != quiz::Phase::Asking && g.phase() != quiz::Phase::Showing) {
            QTest::mouseClick(win, Qt::LeftButton, {}, form.re_commencer->geometry().center());
            continue;
        }
        const int asked = g.state().ordre[std::size_t(g.state().rang)];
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
    void killedAtRandom();
    void twoCopiesAtOnce();
};

void TestCrash::killedAtRandom()
{
    bool ok = false;
    int kills = qEnvironmentVariableIntValue("QUELMAR_CRASH_KILLS", &ok);
    if (!ok)
        kills = 50;
    QTemporaryDir home;
    const QString path = home.path() + QStringLiteral("/Quelmar/progres.sqlite");
    QRandomGenerator rng(2026);
    Kept all;
    for (int round = 0; round < kills; ++round) {
        std::unique_ptr<QProcess> child(startChild(home.path(), {QStringLiteral("--play"), QString::number(rng.generate())}, nullptr));
        QVERIFY(child->waitForStarted());
        QByteArray out;
        while (!out.contains("ready\n") && child->state() == QProcess::Running) {
            child->waitForReadyRead(5000);
            out += child->readAllStandardOutput();
        }
        QVERIFY2(out.contains("ready\n"), child->readAllStandardError().constData());
        QTest::qWait(int(rng.bounded(20, 400)));
        ::kill(pid_t(child->processId()), SIGKILL);
        QVERIFY(child->waitForFinished(5000));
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

// Two windows recording into one file at the same time: neither loses an answer, neither
// warns, and both close the file cleanly at the end.
void TestCrash::twoCopiesAtOnce()
{
    QTemporaryDir home;
    const QString path = home.path() + QStringLiteral("/Quelmar/progres.sqlite");
    QDir().mkpath(home.path() + QStringLiteral("/Quelmar"));
    QObject owner;
    QProcess *a = startChild(home.path(), {QStringLiteral("--play"), QStringLiteral("1"), QStringLiteral("300")}, &owner);
    QProcess *b = startChild(home.path(), {QStringLiteral("--play"), QStringLiteral("2"), QStringLiteral("300")}, &owner);
    QVERIFY(a->waitForFinished(60000) && b->waitForFinished(60000));
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->exitCode(), 0);
    const QByteArray errors = a->readAllStandardError() + b->readAllStandardError();
    QVERIFY2(!errors.contains("quelmar:") && !errors.contains("not recorded"), errors.constData());
    Kept kept = parseKept(a->readAllStandardOutput());
    const Kept more = parseKept(b->readAllStandardOutput());
    QCOMPARE(int(kept.size()), 300);
    QCOMPARE(int(more.size()), 300);
    kept.insert(more.begin(), more.end());
    QCOMPARE(int(kept.size()), 600); // no id given twice
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal"))); // closed cleanly: the journal folded back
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
