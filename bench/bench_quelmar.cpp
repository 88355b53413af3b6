// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the work a player causes. Each prints its figure; `-callgrind` counts
// instructions instead of time (stable on a busy machine):
//   QT_QPA_PLATFORM=offscreen bench_quelmar [-callgrind] [function]
#include "harness.h"
#include "learning.h"
#include "paintlog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>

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
    void answerToRepaint_data();
    void answerToRepaint();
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
    QCOMPARE(int(w.game().state().nbr_reussites), quiz::kCountryCount);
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
    QCOMPARE(int(w.game().state().nbr_erreurs), quiz::kCountryCount - 1);
}

// Painting what one right answer in the middle of a game changes, again and again.
void BenchQuelmar::oneAnswerRepaint()
{
    Windows w;
    w.f().session().setSeedSource([] { return 1; }); // the same game, and so the same answer, every run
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

void BenchQuelmar::answerToRepaint_data()
{
    QTest::addColumn<bool>("recording");
    QTest::newRow("with the record") << true;
    QTest::newRow("without the record") << false;
}

// From the click of a right answer to the end of its repaint, each answer committed to the
// record or not: the median and the slowest tenth over 530 answers.
void BenchQuelmar::answerToRepaint()
{
    QFETCH(bool, recording);
    const QByteArray data = qgetenv("XDG_DATA_HOME"), home = qgetenv("HOME");
    if (!recording) { // no home at all: the record keeps nothing
        qputenv("XDG_DATA_HOME", "not-absolute");
        qputenv("HOME", "");
    }
    QLoggingCategory::setFilterRules(QStringLiteral("quelmar.warning=false"));
    Windows w;
    qputenv("XDG_DATA_HOME", data);
    qputenv("HOME", home);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(w.f().learning->record().recording(), recording);
    settle();
    std::vector<double> ms;
    QElapsedTimer t;
    for (int game = 0; game < 10; ++game) {
        w.press(w.f().re_commencer);
        settle();
        for (int i = 0; i < quiz::kCountryCount; ++i) {
            const QPoint dot = harness::dotCentre(w.asked());
            t.start();
            w.click(dot);
            settle();
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::sort(ms.begin(), ms.end());
    qInfo("answer to repaint %s: median %.3f ms, 90th percentile %.3f ms", recording ? "with the record" : "without it",
          ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
}
