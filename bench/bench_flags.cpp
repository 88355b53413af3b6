// SPDX-License-Identifier: GPL-3.0-or-later
// The flag questions: how long the first flag of a run takes from the press that asks it to
// its repaint (one frame is 16.7 ms), and each flag met for the first time after it.
//   QT_QPA_PLATFORM=offscreen bench_flags [-callgrind] [function]
#include "flagpicture.h"
#include "harness.h"

#include <QElapsedTimer>
#include <QImageReader>

#include <algorithm>

using harness::settle;
using harness::Windows;

class BenchFlags : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        harness::quietPlatform();
        harness::dataHome();
        if (!QFileInfo(flagdrawings::folder()).isDir())
            QSKIP("iso-flags-svg is not installed");
    }
    void firstFlagQuestion();
    void drawOneFlag();
};

// From the press of "Commencer" in a run that never drew a flag to the end of the repaint that
// shows the first one; then each right answer to the repaint of a flag never drawn before.
void BenchFlags::firstFlagQuestion()
{
    Windows w;
    w.f().session().chooseQuestionKind(quiz::QuestionKind::Flags);
    settle();
    QElapsedTimer t;
    t.start();
    w.press(w.f().re_commencer);
    settle();
    const double first = t.nsecsElapsed() / 1e6;
    QVERIFY(w.f().flag() && w.f().flag()->isVisible());
    std::vector<double> ms;
    for (int i = 1; i < quiz::kCountryCount; ++i) {
        const QPoint dot = harness::dotCentre(w.asked());
        t.start();
        w.click(dot);
        settle();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    qInfo("first flag question: %.2f ms from the press to its repaint; each new flag after it: median %.2f ms, "
          "slowest %.2f ms", first, ms[ms.size() / 2], ms.back());
}

// Drawing one flag from its file at the board's size and scale 1, as a question first does.
void BenchFlags::drawOneFlag()
{
    QBENCHMARK {
        QImageReader reader(flagdrawings::folder() + QStringLiteral("/za.svg"), "svg");
        reader.setScaledSize(FlagPicture::kFlagSize);
        QVERIFY(!reader.read().isNull());
    }
}

QTEST_MAIN(BenchFlags)
#include "bench_flags.moc"
