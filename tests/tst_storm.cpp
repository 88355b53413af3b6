// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded storm of random real input on both windows, checking after every event that the
// board still shows what the rules hold. A failure names the seed and the event number:
//   QUELMAR_STORM_SEED=<seed> QUELMAR_STORM_EVENTS=<n> tst_storm     replays up to event n
//   QUELMAR_STORM_LONG=1 tst_storm                                   5,000,000 events
#include "capitalmarks.h"
#include "flagpicture.h"
#include "harness.h"
#include "storm.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

using harness::Windows;

namespace {

std::uint64_t envNumber(const char *name, std::uint64_t fallback)
{
    bool ok = false;
    const qulonglong v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

} // namespace

class TestStorm : public QObject {
    Q_OBJECT
private slots:
    void storm();
};

void TestStorm::storm()
{
    const bool longRun = qEnvironmentVariableIsSet("QUELMAR_STORM_LONG");
    const std::uint64_t events = envNumber("QUELMAR_STORM_EVENTS", longRun ? 5'000'000 : 200'000);
    const std::uint64_t seed = envNumber("QUELMAR_STORM_SEED", std::uint64_t(QDateTime::currentMSecsSinceEpoch()));
    // Fresh windows every so often, so the storm also meets the board before its first game.
    constexpr std::uint64_t kRound = 20'000;
    harness::quietPlatform();
    qInfo("storm: seed %llu, %llu events", qulonglong(seed), qulonglong(events));

    std::map<QString, long> visits;
    QElapsedTimer clock;
    clock.start();
    std::uint64_t done = 0;
    for (std::uint64_t round = 0; done < events; ++round) {
        Windows w;
        // The capitals' marks and the flag are made once, the first time they are asked, and so
        // are a way of naming's controls (its band, the country's mark, the names offered).
        const auto madeOnce = [](const QObject *o) {
            for (; o; o = o->parent())
                if (o->objectName() == QLatin1String("reponse") || o->objectName() == QLatin1String("marque")
                    || o->inherits("QCompleter"))
                    return true;
            return false;
        };
        const auto controls = [&w, &madeOnce] {
            qsizetype n = w.form2->findChildren<QObject *>().size();
            for (QObject *o : w.form1->findChildren<QObject *>())
                n += o != static_cast<QObject *>(w.f().capitalMarks()) && o != static_cast<QObject *>(w.f().flag()) && !madeOnce(o);
            return n;
        };
        const auto made = controls();
        // Every other round with the keyboard's answers on; the storm's menu choices switch it too.
        if (round % 2 == 0)
            w.f().Clavier1->setChecked(true);
        // And each kind of question in turn, every fourth round exploring from the start.
        w.f().session().chooseQuestionKind(quiz::kQuestionKinds[round % 3]);
        if (round % 4 == 3)
            w.f().Explorer1->setChecked(true);
        Storm storm(seed + round, w);
        for (std::uint64_t i = 0; i < kRound && done < events; ++i, ++done) {
            const QString e = storm.step();
            if (!e.isEmpty()) {
                QString last;
                for (const Step &s : storm.recent)
                    last += QStringLiteral("\n  ") + s.describe();
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (round %3, its event %4): %5\nlast events:%6")
                                     .arg(seed).arg(done + 1).arg(round).arg(i + 1).arg(e, last)));
            }
        }
        // Every control lives as long as its window: none is made or destroyed by play.
        QCOMPARE(controls(), made);
        for (const auto &[k, v] : storm.visits)
            visits[k] += v;
        // Buttons still held go up before the windows go.
        storm.releaseAll();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    qInfo("storm: %llu events in %.1f s, %.0f events per second", qulonglong(done), seconds, double(done) / seconds);
    for (const auto &[k, v] : visits)
        qInfo("  %-45s %ld", qPrintable(k), v);
    if (events >= 100'000) {
        // The common states and effects; the four ends of a game are rarer and counted together.
        for (const char *s : {"entered: not started", "entered: first question", "entered: answering",
                              "entered: showing", "entered: About shown", "entered: About hidden",
                              "entered: popup menu", "effect: F1 opens help", "effect: F1 opens nothing",
                              "entered: a practice game", "entered: today's edition", "entered: the design's edition",
                              "entered: a region", "entered: a region's game", "effect: a dot holds the focus",
                              "entered: a review game", "entered: progress shown"})
            QVERIFY2(visits.count(QString::fromUtf8(s)), s);
        long ends = 0;
        for (const auto &[k, v] : visits)
            ends += k.startsWith(QLatin1String("entered: finished")) ? v : 0;
        QVERIFY2(ends > 0, "no game reached its end");
    }
}

int main(int argc, char *argv[])
{
    // Qt Test stops a test function after 5 minutes; the long run takes longer, and a busy
    // machine may take longer over the default one too (CTest's own limit still holds).
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", qEnvironmentVariableIsSet("QUELMAR_STORM_LONG") ? "86400000" : "900000");
    // A save dialog the storm opens starts in a home of its own.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    TestStorm test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_storm.moc"
