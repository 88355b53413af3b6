// SPDX-License-Identifier: GPL-3.0-or-later
// "Défi chrono" in the real window: the running time on the board in tenths, heard with F2, five
// seconds for each wrong answer, and at the end the best time kept with its gap to the last best.
#include "TNotice.h"
#include "announcer.h"
#include "challenge.h"
#include "harness.h"
#include "keys.h"
#include "record.h"

#include <QRegularExpression>
#include <QSignalSpy>

using harness::Windows;

namespace {

// The seconds a caption shows, "Chrono : 1 min 2,3 s" read as 62.3; -1 when it shows none.
double shownSeconds(const QString &caption)
{
    static const QRegularExpression time(QStringLiteral("(?:(\\d+) min )?(\\d+),(\\d) s"));
    const QRegularExpressionMatch m = time.match(caption);
    if (!m.hasMatch())
        return -1;
    return m.captured(1).toInt() * 60 + m.captured(2).toInt() + m.captured(3).toInt() / 10.0;
}

void openRecord(Windows &w)
{
    if (!w.app->record().recording())
        w.app->learning().open();
}

record::ChallengeKey keyOf(Windows &w)
{
    GameSession &s = w.f().session();
    return {record::editionText(s.edition()), QString::fromUtf8(quiz::regionKey(s.region())), record::questionText(s.questionKind()),
            record::answerText(s.answerWay())};
}

// Answers every question right but the given number of first ones, which go to another dot.
void playOut(Windows &w, int wrong, bool pass = false)
{
    for (int guard = 0; w.game().phase() == quiz::Phase::Asking && guard < 200; ++guard) {
        if (pass) {
            w.press(w.f().boutonPasse);
            pass = false;
        } else if (wrong > 0 && w.otherWhiteDot()) {
            w.clickDot(w.otherWhiteDot());
            --wrong;
        } else {
            w.clickDot(w.asked());
        }
    }
}

} // namespace

class TestChallenge : public QObject {
    Q_OBJECT
private slots:
    void init();
    void runningTimeShowsInTenths();
    void wrongAnswersAddFiveSeconds();
    void endKeepsTheBest_data();
    void endKeepsTheBest();
    void anotherGameEndsTheChallenge();
};

void TestChallenge::init()
{
    harness::removeRecord();
}

// Before the challenge the board is the design's; during it the time runs on the board by
// tenths, drawn there, and F2 says it.
void TestChallenge::runningTimeShowsInTenths()
{
    Windows w;
    Challenge &c = w.app->challenge();
    QVERIFY(!c.timeLabel()->isVisible());
    w.f().session().chooseRegion(quiz::Region::North);
    const QImage before = w.f().grab(c.timeLabel()->geometry()).toImage();
    c.entry()->trigger();
    QCOMPARE(w.game().phase(), quiz::Phase::Asking);
    QVERIFY(c.running());
    QVERIFY(c.timeLabel()->isVisible());
    QVERIFY(c.timeLabel()->caption().startsWith(QStringLiteral("Chrono\u00a0: ")));
    const double first = shownSeconds(c.timeLabel()->caption());
    QVERIFY(first >= 0 && first < 1);
    QTest::qWait(450);
    const double later = shownSeconds(c.timeLabel()->caption());
    QVERIFY2(later >= first + 0.3 && later < first + 5, qPrintable(c.timeLabel()->caption()));
    QVERIFY(w.f().grab(c.timeLabel()->geometry()).toImage() != before); // drawn on the board
    w.key(Qt::Key_F2);
    QTRY_VERIFY(w.app->announcer().notice()->text().contains(QStringLiteral("Chrono\u00a0: ")));
}

void TestChallenge::wrongAnswersAddFiveSeconds()
{
    Windows w;
    Challenge &c = w.app->challenge();
    w.f().session().chooseRegion(quiz::Region::North);
    c.entry()->trigger();
    w.clickDot(w.otherWhiteDot());
    w.clickDot(w.otherWhiteDot());
    QCOMPARE(c.penaltyMs(), 10000);
    QVERIFY2(c.timeLabel()->caption().endsWith(QStringLiteral(" + 10,0 s")), qPrintable(c.timeLabel()->caption()));
    const QString said = w.app->announcer().score();
    QVERIFY2(said.contains(QStringLiteral("plus 10,0 s pour 2 erreurs")), qPrintable(said));
}

void TestChallenge::endKeepsTheBest_data()
{
    QTest::addColumn<qint64>("bestBefore"); // 0: none
    QTest::addColumn<int>("wrong");
    QTest::addColumn<bool>("pass");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("newBest");
    QTest::newRow("the first perfect game") << qint64(0) << 0 << false << "Premier record\u00a0: " << true;
    QTest::newRow("better than the best") << qint64(600000) << 0 << false << "Nouveau record\u00a0: " << true;
    QTest::newRow("an error, still better") << qint64(600000) << 1 << false << "Nouveau record\u00a0: " << true;
    QTest::newRow("an error, slower than the best") << qint64(300) << 1 << false << "de plus que le record (0,3 s)" << false;
    QTest::newRow("a pass: no time") << qint64(0) << 0 << true << "ne compte pas" << false;
}

void TestChallenge::endKeepsTheBest()
{
    QFETCH(qint64, bestBefore);
    QFETCH(int, wrong);
    QFETCH(bool, pass);
    QFETCH(QString, said);
    QFETCH(bool, newBest);
    Windows w;
    openRecord(w);
    QVERIFY(w.app->record().recording());
    Challenge &c = w.app->challenge();
    w.f().session().chooseRegion(quiz::Region::North);
    const record::ChallengeKey key = keyOf(w);
    if (bestBefore)
        QVERIFY(w.app->record().keepChallenge(key, bestBefore, 0).best);
    QSignalSpy kept(&c, &Challenge::bestKept);
    c.entry()->trigger();
    playOut(w, wrong, pass);
    QCOMPARE(w.game().phase(), quiz::Phase::Finished);
    QVERIFY(!c.running());
    QVERIFY2(c.result().contains(said), qPrintable(c.result()));
    QCOMPARE(c.timeLabel()->caption(), c.result());
    QCOMPARE(kept.count(), int(newBest));
    const qint64 total = c.runningMs() + c.penaltyMs();
    QCOMPARE(c.penaltyMs(), wrong * Challenge::kPenaltyMs);
    if (newBest) {
        QCOMPARE(w.app->record().challengeBest(key), std::optional<qint64>(total));
        if (bestBefore) // the gap, to the tenth
            QVERIFY2(c.result().endsWith(Challenge::timeText(bestBefore - total) + QStringLiteral(" de mieux.")), qPrintable(c.result()));
    } else {
        QCOMPARE(w.app->record().challengeBest(key), bestBefore ? std::optional<qint64>(bestBefore) : std::nullopt);
    }
    // The end is heard, with the game's score.
    QTRY_VERIFY(w.app->announcer().notice()->text().contains(said));
}

// A plain game started over the challenge ends it: the board is the design's again.
void TestChallenge::anotherGameEndsTheChallenge()
{
    Windows w;
    Challenge &c = w.app->challenge();
    c.entry()->trigger();
    QVERIFY(c.timeLabel()->isVisible());
    w.press(w.f().re_commencer);
    if (w.game().phase() == quiz::Phase::NotStarted)
        w.press(w.f().re_commencer);
    QVERIFY(!c.running());
    QVERIFY(!c.timeLabel()->isVisible());
    QVERIFY(!w.app->announcer().score().contains(QStringLiteral("Chrono")));
}

QTEST_MAIN(TestChallenge)
#include "tst_challenge.moc"
