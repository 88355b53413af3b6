// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the work a player causes. Each prints its figure; `-callgrind` counts
// instructions instead of time (stable on a busy machine):
//   QT_QPA_PLATFORM=offscreen bench_quelmar [-callgrind] [function]
#include "harness.h"
#include "paintlog.h"

#include <QApplication>

using bench::PaintLog;
using harness::settle;
using harness::Windows;

class BenchQuelmar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        harness::quietPlatform();
        harness::dataHome();
    }
    void startUp();
    void wholeGameRight();
    void wholeGameWrong();
    void oneAnswerRepaint();
};

// Both windows made, the main one shown and its first frame painted.
void BenchQuelmar::startUp()
{
    QBENCHMARK {
        TForm1 form1;
        TForm2 form2;
        PaintLog log(&form1);
        form1.show();
        while (log.events() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        settle();
    }
}

// A start and 53 right answers, each painted.
void BenchQuelmar::wholeGameRight()
{
    Windows w;
    settle();
    QBENCHMARK {
        w.press(w.f().re_commencer);
        for (int i = 0; i < quiz::kCountryCount; ++i) {
            w.click(harness::dotCentre(w.asked()));
            settle();
        }
    }
    QCOMPARE(int(w.game().nbr_reussites), quiz::kCountryCount);
}

// A start, 52 wrong answers and a pass on the last country, each painted.
void BenchQuelmar::wholeGameWrong()
{
    Windows w;
    settle();
    QBENCHMARK {
        w.press(w.f().re_commencer);
        for (int i = 0; i < quiz::kCountryCount - 1; ++i) {
            w.click(harness::dotCentre(w.otherWhiteDot()));
            settle();
        }
        w.press(w.f().boutonPasse);
        settle();
    }
    QCOMPARE(int(w.game().nbr_erreurs), quiz::kCountryCount - 1);
}

// Painting what one right answer in the middle of a game changes, again and again.
void BenchQuelmar::oneAnswerRepaint()
{
    Windows w;
    w.game().setSeedSource([] { return 1; }); // the same game, and so the same answer, every run
    w.press(w.f().re_commencer);
    for (int i = 0; i < 10; ++i)
        w.click(harness::dotCentre(w.asked()));
    const QPoint dot = harness::dotCentre(w.asked());
    QTest::mouseMove(w.win(), dot);
    settle();
    PaintLog log(w.form1.get());
    w.click(dot);
    settle();
    const QRegion changed = log.painted();
    const double share = 100.0 * PaintLog::area(changed) / (w.f().width() * w.f().height());
    static bool told = false; // the benchmark may run this function several times
    if (!std::exchange(told, true))
        qInfo("one answer paints %lld px in %d paint events, %.2f %% of the window",
              PaintLog::area(changed), log.events(), share);
    log.clear();
    int rounds = 0;
    QBENCHMARK {
        w.f().update(changed);
        settle();
        ++rounds;
    }
    QVERIFY(log.events() >= rounds);
}

QTEST_MAIN(BenchQuelmar)
#include "bench_quelmar.moc"
