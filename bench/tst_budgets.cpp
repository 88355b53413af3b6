// SPDX-License-Identifier: GPL-3.0-or-later
// The budgets that a regression would break: an answer repaints only what it changed, hovering
// the About window without a change of colour repaints nothing, and play makes no QObject.
#include "harness.h"
#include "paintlog.h"

#include "TImage.h"
#include "TShape.h"
#include "learning.h"
#include "progress.h"
#include "record.h"

#include <QPointingDevice>
#include <QRandomGenerator>
#include <QStyleHints>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using bench::ObjectCounter;
using bench::PaintLog;
using harness::settle;
using harness::Windows;

namespace {

// One step of a game, by the player: the right dot, a wrong white dot, a pass or a show.
enum class Move { Right, Wrong, Pass, Show };

// The pointer rests on what the step will use before the step, so that the hover repaint of
// leaving a button is not counted as the answer's.
QPoint target(Windows &w, Move m)
{
    switch (m) {
    case Move::Right: return harness::dotCentre(w.asked());
    case Move::Wrong: {
        const int other = w.otherWhiteDot();
        return harness::dotCentre(other ? other : w.asked());
    }
    case Move::Pass: return harness::centreOf(w.f().boutonPasse);
    case Move::Show: return harness::centreOf(w.f().boutonVoir);
    }
    return {};
}

// Who painted how many pixels, for a failure message.
QString breakdown(const QWidget &window, const PaintLog &log)
{
    QStringList who;
    for (QWidget *c : window.findChildren<QWidget *>())
        if (const qint64 a = PaintLog::area(log.paintedBy(c)))
            who << c->objectName() + QLatin1Char(' ') + QString::number(a);
    return who.join(QStringLiteral(", "));
}

} // namespace

class TestBudgets : public QObject {
    Q_OBJECT
private slots:
    void answerRepaintsLittle_data();
    void answerRepaintsLittle();
    void aboutHoverPaintsNothing_data();
    void aboutHoverPaintsNothing();
    void playMakesNoObject_data();
    void playMakesNoObject();
    void noInteractionScansTheAnswers();
};

void TestBudgets::answerRepaintsLittle_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("first"); // the country asked first; 0 for the seed's own draw
    QTest::newRow("right answers") << int(Move::Right) << 0;
    QTest::newRow("wrong answers") << int(Move::Wrong) << 0;
    QTest::newRow("passes") << int(Move::Pass) << 0;
    QTest::newRow("shows") << int(Move::Show) << 0;
    // The longest question line is the most that hiding it at the first show repaints.
    QTest::newRow("shows, the longest question first") << int(Move::Show) << 13;
    QTest::newRow("wrong answers, the longest question first") << int(Move::Wrong) << 13;
}

void TestBudgets::answerRepaintsLittle()
{
    QFETCH(int, move);
    QFETCH(int, first);
    const Move m = Move(move);
    Windows w;
    settle();
    if (first)
        QVERIFY(w.startAsking(first));
    else
        w.press(w.f().re_commencer);
    settle();
    PaintLog log(w.form1.get());
    const qint64 windowArea = qint64(w.f().width()) * w.f().height();
    const QRect wholeMap = w.f().Image1->rect();
    qint64 largest = 0, total = 0;
    int steps = 0;
    while (w.game().state().rang >= 1 && w.game().state().rang <= quiz::kCountryCount && w.f().boutonPasse->isEnabled()) {
        const QPoint p = target(w, m);
        QTest::mouseMove(w.win(), p);
        settle();
        std::array<QColor, quiz::kCountryCount + 1> before;
        for (int n = 1; n <= quiz::kCountryCount; ++n)
            before[std::size_t(n)] = w.dot(n)->brushColor();
        // Hiding the question line and the hint under it repaints what lies under them: the
        // design's own cost, counted apart from the budget.
        const QRegion hiding = w.f().question->isVisible()
                                   ? QRegion(w.f().question->geometry()) + w.f().Label1->geometry() : QRegion();
        QHash<QWidget *, std::pair<QRect, bool>> placed;
        for (QWidget *c : w.f().findChildren<QWidget *>())
            placed[c] = {c->geometry(), c->isVisible()};
        log.clear();
        QTest::mouseClick(w.win(), Qt::LeftButton, {}, p);
        settle();
        // A dot repaints when its colour changes; otherwise only where a label or a button that
        // changed, moved, grew, shrank, appeared or disappeared overlaps it. The end of a game
        // and the first show disable every dot, which changes nothing of their look.
        QRegion others;
        for (QWidget *c : w.f().findChildren<QWidget *>()) {
            if (auto *d = qobject_cast<TShape *>(c); c == w.f().Image1 || (d && d->brushColor() == before[std::size_t(
                                                                  w.f().countryOf(d))]))
                continue;
            others += log.paintedBy(c).translated(c->pos());
            if (placed[c] != std::pair(c->geometry(), c->isVisible()))
                others += QRegion(placed[c].first) + c->geometry();
        }
        for (int n = 1; n <= quiz::kCountryCount; ++n) {
            TShape *d = w.dot(n);
            const bool changed = d->brushColor() != before[std::size_t(n)];
            const QRegion stray = changed ? QRegion() : log.paintedBy(d).translated(d->pos()) - others;
            QVERIFY2(changed ? !log.paintedBy(d).isEmpty() : stray.isEmpty(),
                     qPrintable(QStringLiteral("step %1: dot %2 painted %3 px, its colour changed: %4")
                                    .arg(steps + 1).arg(n).arg(PaintLog::area(log.paintedBy(d))).arg(changed)));
        }
        const qint64 area = PaintLog::area(log.painted());
        const qint64 budgeted = PaintLog::area(log.painted() - (w.f().question->isVisible() ? QRegion() : hiding));
        QVERIFY2(budgeted * 20 < windowArea,
                 qPrintable(QStringLiteral("step %1 painted %2 px, %3 % of the window: %4")
                                .arg(steps + 1).arg(area).arg(100.0 * area / windowArea, 0, 'f', 1)
                                .arg(breakdown(w.f(), log))));
        QVERIFY2(log.paintedBy(w.f().Image1) != QRegion(wholeMap), "the whole map was painted");
        QVERIFY(log.events() > 0);
        largest = std::max(largest, area);
        total += area;
        ++steps;
    }
    QVERIFY(steps >= quiz::kCountryCount - 1);
    qInfo("%d steps: %.2f %% of the window painted per step on average, %.2f %% at most", steps,
          100.0 * total / steps / windowArea, 100.0 * largest / windowArea);
}

void TestBudgets::aboutHoverPaintsNothing_data()
{
    QTest::addColumn<QString>("over");
    QTest::newRow("author link") << QStringLiteral("Label2");
    QTest::newRow("map link") << QStringLiteral("Label8");
    QTest::newRow("Auteur :") << QStringLiteral("Label7");
    QTest::newRow("Fond de carte :") << QStringLiteral("Label1");
    QTest::newRow("surface") << QString();
}

void TestBudgets::aboutHoverPaintsNothing()
{
    QFETCH(QString, over);
    Windows w;
    w.press(w.f().Button1);
    QVERIFY(QTest::qWaitForWindowExposed(w.form2.get()));
    QWindow *about = w.form2->windowHandle();
    QRect area(10, 10, 70, 70); // bare navy, clear of the labels and the button
    if (!over.isEmpty())
        area = w.form2->findChild<QWidget *>(over)->geometry();
    // The first move may change a colour; the stream after it changes none.
    QTest::mouseMove(about, area.center());
    settle();
    PaintLog log(w.form2.get());
    QRandomGenerator rng(7);
    for (int i = 0; i < 200; ++i)
        QTest::mouseMove(about, {area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height())});
    settle();
    QCOMPARE(log.events(), 0);
}

void TestBudgets::playMakesNoObject_data()
{
    QTest::addColumn<QString>("game");
    // Each game is played twice: "r" right, "w" wrong, "p" pass, "s" show.
    QTest::newRow("right answers") << QString(53, QLatin1Char('r'));
    QTest::newRow("wrong answers") << QString(52, QLatin1Char('w')) + QLatin1Char('p');
    QTest::newRow("shows") << QString(53, QLatin1Char('s'));
    QTest::newRow("mixed") << QStringLiteral("rwpprrwrwp") + QString(43, QLatin1Char('r'));
}

void TestBudgets::playMakesNoObject()
{
    QFETCH(QString, game);
    Windows w;
    // Made once, not by play: the record opened after the first frame (late on a loaded
    // machine), and what Qt makes at the first mouse event of the process.
    QTRY_VERIFY(w.f().drawn());
    settle();
    QPointingDevice::primaryPointingDevice();
    QGuiApplication::styleHints();
    const auto widgets = w.form1->findChildren<QObject *>().size() + w.form2->findChildren<QObject *>().size();
    ObjectCounter counter;
    for (int round = 0; round < 2; ++round) {
        w.press(w.f().re_commencer);
        for (QChar c : game) {
            const Move m = c == QLatin1Char('r') ? Move::Right : c == QLatin1Char('w') ? Move::Wrong
                         : c == QLatin1Char('p') ? Move::Pass : Move::Show;
            QTest::mouseClick(w.win(), Qt::LeftButton, {}, target(w, m));
            settle();
        }
        QVERIFY(!w.f().boutonPasse->isEnabled()); // the game is over
    }
    if (counter.created())
        qWarning("made while playing:\n%s", qPrintable(counter.describe()));
    QCOMPARE(counter.created(), 0);
    QCOMPARE(w.form1->findChildren<QObject *>().size() + w.form2->findChildren<QObject *>().size(), widgets);
}


// Whatever the record's size, nothing the player does reads the answers: each statement the
// record runs while it opens, counts the review, plays, ends a game, shows "Mes progrès",
// starts a review or exports is explained by SQLite, and none may scan the answers' table or
// search it beyond one row.
void TestBudgets::noInteractionScansTheAnswers()
{
    QStringList statements;
    const auto trace = [&](const QString &s) { statements << s; };
    for (bool traced : {false, true}) { // made, then opened as it is at every start
        record::Record opening(harness::recordFile());
        if (traced)
            opening.traceStatements(trace);
        QVERIFY(opening.open());
        opening.finishCheck();
    }
    Windows w;
    Learning &learning = *w.f().learning;
    QTRY_VERIFY(learning.record().recording());
    learning.record().finishCheck();
    learning.record().traceStatements(trace);

    w.click(QPoint(700, 500), Qt::RightButton); // the popup counts the review
    QVERIFY(w.f().PopupMenu1->isVisible());
    w.f().PopupMenu1->hide();
    w.press(w.f().re_commencer);
    for (int step = 0; step < 60 && w.f().boutonPasse->isEnabled(); ++step) {
        const Move m = step == 0 ? Move::Wrong : step == 1 ? Move::Pass : step == 2 ? Move::Show : Move::Right;
        QTest::mouseClick(w.win(), Qt::LeftButton, {}, target(w, m));
        settle();
    }
    QVERIFY(!w.f().boutonPasse->isEnabled()); // the game is over
    learning.showProgress();
    QVERIFY(QTest::qWaitForWindowExposed(learning.progressWindow()));
    learning.progressWindow()->close();
    learning.startReview();
    QTest::mouseClick(w.win(), Qt::LeftButton, {}, target(w, Move::Right));
    settle();
    QVERIFY(!learning.record().csv(w.f().edition(), Learning::clock()()).isEmpty());
    learning.record().traceStatements({});
    QVERIFY(statements.size() > 20);

    QStringList scans;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("explain"));
        db.setDatabaseName(harness::recordFile());
        QVERIFY(db.open());
        QSqlQuery q(db);
        const QRegularExpression data(QStringLiteral("^(SELECT|INSERT|UPDATE|DELETE|WITH|REPLACE)\\b"),
                                      QRegularExpression::CaseInsensitiveOption);
        for (const QString &s : std::as_const(statements)) {
            if (!data.match(s).hasMatch())
                continue; // no table is read to begin, commit or set up a connection
            QVERIFY2(q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + s), qPrintable(s + q.lastError().text()));
            while (q.next())
                // A search of the index by edition reads a whole edition's answers: only one
                // answer by its id is a bounded read.
                if (const QString detail = q.value(3).toString();
                    detail.contains(QRegularExpression(QStringLiteral("\\banswers\\b")))
                    && !detail.contains(QLatin1String("INTEGER PRIMARY KEY (rowid=?)")))
                    scans << s + QStringLiteral(": ") + detail;
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("explain"));
    QVERIFY2(scans.isEmpty(), qPrintable(scans.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestBudgets)
#include "tst_budgets.moc"
