// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the work a player causes. Each prints its figure; `-callgrind` counts
// instructions instead of time (stable on a busy machine):
//   QT_QPA_PLATFORM=offscreen bench_quelmar [-callgrind] [function]
#include "harness.h"
#include "learning.h"
#include "paintlog.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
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
    void loadTranslation_data();
    void loadTranslation();
};

void BenchQuelmar::loadTranslation_data()
{
    QTest::addColumn<QString>("key");
    for (const char *key : {"en", "pt", "ar"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

// What a start in another language than French loads: our texts, built in, and Qt's own for its
// dialogs, from the system (under 1 ms wanted).
void BenchQuelmar::loadTranslation()
{
    QFETCH(QString, key);
    QBENCHMARK {
        QTranslator ours, qt;
        QVERIFY(ours.load(QStringLiteral(":/i18n/quelmar_") + key + QStringLiteral(".qm")));
        const QString qtKey = key == QLatin1String("pt") ? QStringLiteral("pt_BR") : key;
        if (!qt.load(QStringLiteral("qtbase_") + qtKey, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
    }
}

// Both windows made, the main one shown and its first frame painted.
void BenchQuelmar::startUp()
{
    QBENCHMARK {
        Quelmar program;
        TForm1 &form1 = program.window();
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
