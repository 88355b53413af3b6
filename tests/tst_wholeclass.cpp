// SPDX-License-Identifier: GPL-3.0-or-later
// "Toute la classe" on a 1920 x 1080 screen (ctest sets the offscreen platform's screen): the
// window fills the screen with the 2x map drawn pixel for pixel, two teams play a whole game
// by keys, and Esc gives the board back as it stood.
#include "TNotice.h"
#include "announcer.h"
#include "dotnavigator.h"
#include "choices.h"
#include "harness.h"
#include "questionmenu.h"
#include "wholeclass.h"
#include "wholeclasswindow.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <deque>
#include <map>

using harness::Windows;
Q_DECLARE_METATYPE(wholeclass::Fit)

namespace {

WholeClassWindow *open(Windows &w)
{
    w.f().PopupMenu1->Classe1->trigger();
    WholeClassWindow *wc = w.app->wholeClass().window();
    if (wc && !QTest::qWaitForWindowActive(wc))
        qWarning("the whole class's window is not active");
    return wc;
}

void key(WholeClassWindow *wc, int k)
{
    QTest::keyClick(wc->windowHandle(), Qt::Key(k));
}

// The arrows that lead the ring from where it is to the first dot that suits, the shortest way.
QList<int> arrowsTo(WholeClassWindow *wc, const std::function<bool(TShape *)> &suits)
{
    const QVector<TShape *> dots = wc->keys()->candidates();
    std::map<TShape *, std::pair<TShape *, int>> from;
    std::deque<TShape *> todo{wc->keys()->current()};
    from[todo.front()] = {nullptr, 0};
    while (!todo.empty()) {
        TShape *d = todo.front();
        todo.pop_front();
        if (suits(d)) {
            QList<int> keys;
            for (TShape *at = d; from[at].first; at = from[at].first)
                keys.prepend(from[at].second);
            return keys;
        }
        for (int k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            if (TShape *to = DotNavigator::next(DotNavigator::centreOf(d), k, dots); to && !from.count(to)) {
                from[to] = {d, k};
                todo.push_back(to);
            }
    }
    return {-1};
}

} // namespace

class TestWholeClass : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { harness::quietPlatform(); }
    void init() { harness::freshSettings(); }
    void fit_data();
    void fit();
    void fillsTheScreenWithTheSharpMap();
    void twoTeamsPlayAWholeGameByKeys();
    void escapeGivesTheBoardBack();
    void namingGivesWayToTheClick();
};

void TestWholeClass::fit_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("cropTop");
    QTest::newRow("1920 x 1080: 2x, 16 rows of sea left off") << QSize(1920, 1080) << 1.0 << 2 << 8;
    QTest::newRow("1920 x 1200: 2x whole") << QSize(1920, 1200) << 1.0 << 2 << 0;
    QTest::newRow("1366 x 768: 1x") << QSize(1366, 768) << 1.0 << 1 << 0;
    QTest::newRow("1280 x 1024: too low for 2x") << QSize(1280, 1024) << 1.0 << 1 << 0;
    QTest::newRow("1024 x 768 at 2: no room beside 2x") << QSize(2048, 1536) << 2.0 << 1 << 0;
    QTest::newRow("3840 x 2160: 3x") << QSize(3840, 2160) << 1.0 << 3 << 0;
    QTest::newRow("800 x 480: 1x, the dots' middle") << QSize(800, 480) << 1.0 << 1 << 31;
}

void TestWholeClass::fit()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, ratio);
    QFETCH(int, scale);
    QFETCH(int, cropTop);
    const wholeclass::Fit got = wholeclass::fit(screen, ratio);
    QCOMPARE(got.scale, scale);
    QCOMPARE(got.cropTop, cropTop);
}

void TestWholeClass::fillsTheScreenWithTheSharpMap()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (screen->geometry().size() != QSize(1920, 1080))
        QSKIP("needs the 1920 x 1080 screen of fixtures/screen-1920x1080.json");
    Windows w;
    WholeClassWindow *wc = open(w);
    QVERIFY(wc);
    QVERIFY(wc->isFullScreen());
    QCOMPARE(wc->geometry(), screen->geometry());
    QVERIFY(!w.f().isVisible());
    QCOMPARE(wc->fitted(), (wholeclass::Fit{2, 8}));

    QImage asset(QStringLiteral(QUELMAR_ASSETS_DIR "/map@2x.png"));
    asset = asset.convertToFormat(QImage::Format_RGB32);
    const QImage shot = wc->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(1920, 1080));
    // Wherever nothing lies over the map, its pixels are the drawing's, 8 rows down.
    QList<QRect> over;
    for (QWidget *child : wc->map()->findChildren<QWidget *>())
        if (child->isVisible())
            over << child->geometry();
    int compared = 0;
    for (int y = 0; y < 1080; y += 7) {
        for (int x = 0; x < asset.width(); x += 11) {
            if (std::any_of(over.begin(), over.end(), [&](const QRect &r) { return r.contains(x, y); }))
                continue;
            ++compared;
            if (shot.pixel(x, y) != asset.pixel(x, y + 8))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, the drawing has %4").arg(x).arg(y)
                                     .arg(shot.pixel(x, y), 0, 16).arg(asset.pixel(x, y + 8), 0, 16)));
        }
    }
    QVERIFY2(compared > 10000, qPrintable(QString::number(compared)));
    // The dots at twice their places, their circles' centres on the map's.
    const quiz::Country &niger = quiz::country(1);
    QCOMPARE(wc->dot(1)->geometry().center(), QPoint(2 * (niger.dotLeft + 4), 2 * (niger.dotTop + 8) - 8));
    // The question large enough to read across a room.
    QVERIFY(wc->question()->font().pixelSize() >= 50);
}

void TestWholeClass::twoTeamsPlayAWholeGameByKeys()
{
    Windows w;
    WholeClassWindow *wc = open(w);
    QVERIFY(wc);
    TNotice *notice = wc->announcer()->notice();
    key(wc, Qt::Key_C);
    QCOMPARE(w.f().session().phase(), quiz::Phase::Asking);
    QCOMPARE(wc->turn(), 0);
    QTRY_VERIFY(notice->text().contains(QStringLiteral("Au tour de l'Équipe 1.")));

    std::array<int, 2> expected{};
    int team = 0, question = 0;
    while (w.f().session().phase() == quiz::Phase::Asking) {
        const int asked = w.asked();
        TShape *target = wc->dot(asked);
        // Team 1 finds every other country; team 2 one in three, else it answers wrong or passes.
        const int way = team == 0 ? question % 2 : question % 3;
        if (way == 0) {
            for (int k : arrowsTo(wc, [&](TShape *d) { return d == target; }))
                key(wc, k);
            QCOMPARE(wc->keys()->current(), target);
            key(wc, Qt::Key_Return);
            ++expected[std::size_t(team)];
        } else if (way == 1 && w.otherWhiteDot()) {
            const QList<int> keys = arrowsTo(wc, [&](TShape *d) { return d != target && d->brushColor() == Qt::white; });
            QVERIFY(!keys.contains(-1));
            for (int k : keys)
                key(wc, k);
            key(wc, Qt::Key_Return);
        } else {
            key(wc, Qt::Key_P);
        }
        team = 1 - team;
        ++question;
        QVERIFY(w.f().session().phase() != quiz::Phase::Asking || wc->turn() == team);
    }
    QCOMPARE(question, w.game().gameLength());
    QCOMPARE(w.f().session().phase(), quiz::Phase::Finished);
    QCOMPARE(wc->score(0), expected[0]);
    QCOMPARE(wc->score(1), expected[1]);
    QCOMPARE(expected[0] + expected[1], w.game().state().nbr_reussites);
    const QString winner = QStringLiteral("L'Équipe 1 gagne, %1 à %2\u00a0!").arg(expected[0]).arg(expected[1]);
    QCOMPARE(wc->outcome(), winner);
    QVERIFY(wc->findChild<QLabel *>(QStringLiteral("tour"))->text() == winner);
    QTRY_VERIFY2(notice->text().contains(winner), qPrintable(notice->text()));
    // F2 says the score and the teams' again.
    key(wc, Qt::Key_F2);
    QVERIFY2(notice->text().contains(winner), qPrintable(notice->text()));
}

void TestWholeClass::escapeGivesTheBoardBack()
{
    Windows w;
    harness::run(w, QStringLiteral("start right wrong"));
    w.f().boutonPasse->setFocus();
    const harness::GameSnapshot before(w);
    WholeClassWindow *wc = open(w);
    QVERIFY(wc);
    QVERIFY(!w.f().isVisible());
    // The teams start from nothing on a game they did not play; the board's game goes on.
    QCOMPARE(wc->score(0) + wc->score(1), 0);
    QCOMPARE(wc->question()->text(), w.f().question->caption());
    QCOMPARE(wc->dot(w.asked())->brushColor(), QColor(Qt::white));
    QVERIFY(wc->keys()->current() && wc->keys()->current()->hasFocus());
    key(wc, Qt::Key_Escape);
    QVERIFY(!wc->isVisible());
    QVERIFY(w.f().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&w.f()));
    QCOMPARE(QApplication::focusWidget(), w.f().boutonPasse);
    QVERIFY(before == harness::GameSnapshot(w));
    QVERIFY(w.broken().isEmpty());
    // Again, and an answer there shows on the board.
    wc = open(w);
    QVERIFY(wc->isVisible());
    const int asked = w.asked();
    wc->dot(asked)->click();
    QCOMPARE(w.dot(asked)->brushColor(), QColor(Qt::green));
    QCOMPARE(wc->dot(asked)->brushColor(), QColor(Qt::green));
    QCOMPARE(wc->score(0), 1);
    wc->close(); // the desktop's close is a way back too, never the program's end
    QVERIFY(w.f().isVisible());
    QVERIFY(!wc->isVisible());
}

// The class answers at the dots: a way of naming chosen gives way to the click while it plays,
// and the record says so; the choice itself stays remembered for the next run.
void TestWholeClass::namingGivesWayToTheClick()
{
    Windows w;
    w.f().Questions1->wayEntry(quiz::AnswerWay::Write)->trigger();
    WholeClassWindow *wc = open(w);
    QVERIFY(wc);
    QCOMPARE(w.f().session().answerWay(), quiz::AnswerWay::Click);
    QVERIFY(w.f().Questions1->wayEntry(quiz::AnswerWay::Click)->isChecked());
    QCOMPARE(choices::answerWay(), quiz::AnswerWay::Write);
    key(wc, Qt::Key_Escape);
    w.f().Questions1->wayEntry(quiz::AnswerWay::Click)->trigger();
}

QTEST_MAIN(TestWholeClass)
#include "tst_wholeclass.moc"
