// SPDX-License-Identifier: GPL-3.0-or-later
// Answers from the keyboard: the popup entry, the ring, the arrows and Enter, the focus after
// every move, the Tab chain, and with the entry off the design's keys alone. Also run at scale 2
// (QT_SCALE_FACTOR=2, see CMakeLists.txt), where the ring must stay as clear.
#include "harness.h"
#include "dotnavigator.h"
#include "TFocusRing.h"
#include "regionmenu.h"

#include <QApplication>
#include <QHash>
#include <QQueue>

using harness::Windows;

namespace {

// Every mouse event the application meets, so that a keyboard-only game can prove it sent none.
struct MouseCounter : QObject {
    int count = 0;
    MouseCounter() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
            ++count;
            break;
        default:
            break;
        }
        return false;
    }
};

TShape *focusedDot(Windows &w)
{
    auto *dot = qobject_cast<TShape *>(QApplication::focusWidget());
    return dot && w.f().countryOf(dot) ? dot : nullptr;
}

// The arrows that lead from one dot to another, found by trying them as the window would.
QList<int> arrowsBetween(TShape *from, TShape *to, const QVector<TShape *> &dots)
{
    QHash<TShape *, QPair<TShape *, int>> cameFrom{{from, {nullptr, 0}}};
    QQueue<TShape *> queue{{from}};
    while (!queue.isEmpty()) {
        TShape *at = queue.dequeue();
        if (at == to)
            break;
        for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            TShape *next = DotNavigator::next(DotNavigator::centreOf(at), key, dots);
            if (next && !cameFrom.contains(next)) {
                cameFrom.insert(next, {at, key});
                queue.enqueue(next);
            }
        }
    }
    QList<int> keys;
    if (!cameFrom.contains(to))
        return keys;
    for (TShape *at = to; at != from; at = cameFrom[at].first)
        keys.prepend(cameFrom[at].second);
    return keys;
}

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { harness::quietPlatform(); }
    void cleanup() { QFile::remove(harness::settingsFile()); }

    void everyDotReachable_data();
    void everyDotReachable();
    void wholeGameByKeys();
    void focusAndTabChain();
    void ringLooks();
    void remembered();
    void boardChanges();
    void entryOff();
};

void TestKeyboard::everyDotReachable_data()
{
    QTest::addColumn<quiz::Edition>("edition");
    QTest::addColumn<quiz::Region>("region");
    for (quiz::Edition e : {quiz::Edition::Africa1993, quiz::Edition::Today})
        for (quiz::Region r : quiz::kRegions)
            QTest::addRow("%s, %s", e == quiz::Edition::Today ? "today" : "1993-2011", quiz::regionKey(r).data()) << e << r;
}

// From every dot in play, the arrows alone lead to every other, islands included, over the
// whole map and over each region's dots alone.
void TestKeyboard::everyDotReachable()
{
    QFETCH(quiz::Edition, edition);
    QFETCH(quiz::Region, region);
    Windows w;
    w.f().session().setEdition(edition);
    w.f().Region1->entry(region)->trigger();
    const QVector<TShape *> dots = w.f().keys()->candidates();
    QCOMPARE(dots.size(), int(quiz::regionCountries(region, edition).size()));
    for (TShape *from : dots)
        for (TShape *to : dots)
            if (from != to)
                QVERIFY2(!arrowsBetween(from, to, dots).isEmpty(),
                         qPrintable(QStringLiteral("no way from %1 to %2").arg(from->objectName(), to->objectName())));
}

// The entry on, a whole game answered right with arrows and Enter, not one mouse event.
void TestKeyboard::wholeGameByKeys()
{
    Windows w;
    w.f().Clavier1->trigger();
    QVERIFY(w.f().Clavier1->isChecked());
    MouseCounter mouse;
    w.key(Qt::Key_C);
    const int length = w.game().gameLength();
    QCOMPARE(length, 53);
    for (int i = 1; i <= length; ++i) {
        TShape *at = focusedDot(w);
        QVERIFY2(at, qPrintable(QStringLiteral("no dot has the focus at question %1").arg(i)));
        TFocusRing *ring = w.f().keys()->ring();
        QVERIFY(ring && ring->isVisible());
        QCOMPARE(ring->geometry().center(), at->geometry().topLeft() + QPoint(4, 8));
        const QList<int> keys = arrowsBetween(at, w.dot(w.asked()), w.f().keys()->candidates());
        for (int key : keys)
            w.key(Qt::Key(key));
        QCOMPARE(focusedDot(w), w.dot(w.asked()));
        w.key(i % 2 ? Qt::Key_Return : Qt::Key_Space);
        QCOMPARE(w.game().state().nbr_reussites, i);
        QVERIFY(w.broken().isEmpty());
    }
    QCOMPARE(w.game().phase(), quiz::Phase::Finished);
    QCOMPARE(w.game().state().nbr_erreurs, 0);
    QCOMPARE(w.f().Nbrreussi->caption(), QStringLiteral("53"));
    QCOMPARE(mouse.count, 0);
    // The game over, the ring goes and no dot keeps the focus; "c" starts again.
    QVERIFY(!w.f().keys()->ring()->isVisible());
    QVERIFY(!focusedDot(w));
    w.key(Qt::Key_C);
    QVERIFY(focusedDot(w));
    QCOMPARE(w.game().state().rang, 1);
}

// After a start, a pass, an answer, the focus is on the map; Tab and Shift+Tab go round the
// buttons and the map; the access letters keep their buttons.
void TestKeyboard::focusAndTabChain()
{
    Windows w;
    TForm1 &f = w.f();
    f.Clavier1->trigger();
    QVERIFY(!focusedDot(w)); // no question yet: the map is no stop
    w.key(Qt::Key_Tab);
    QVERIFY(!focusedDot(w));

    w.press(f.re_commencer); // the mouse, too, gives the focus back to the map
    TShape *first = focusedDot(w);
    QVERIFY(first);
    // The dot nearest the map's middle.
    const QPoint middle(298, 274);
    for (TShape *d : f.keys()->candidates())
        QVERIFY(QLineF(d->geometry().topLeft() + QPoint(4, 8), middle).length()
                >= QLineF(first->geometry().topLeft() + QPoint(4, 8), middle).length());

    w.key(Qt::Key_Right);
    TShape *moved = focusedDot(w);
    QVERIFY(moved && moved != first);
    QVERIFY(DotNavigator::centreOf(moved).x() > DotNavigator::centreOf(first).x());

    // The chain: map, then the buttons in the design's order and the web address, then round to the map.
    QList<QWidget *> chain;
    for (int i = 0; i < 6; ++i) {
        w.key(Qt::Key_Tab);
        chain << QApplication::focusWidget();
    }
    QCOMPARE(chain, (QList<QWidget *>{f.re_commencer, f.boutonPasse, f.boutonVoir, f.BitBtn1, f.Button1, f.Label4}));
    w.key(Qt::Key_Tab);
    QCOMPARE(focusedDot(w), moved); // where the ring last was
    w.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.Label4);
    QVERIFY(!f.keys()->ring()->isVisible()); // the map lost the focus, the ring went
    w.key(Qt::Key_Tab);
    QVERIFY(f.keys()->ring()->isVisible());

    // A pass by its letter, from the map: the next question, the focus stays on the map.
    const int rang = w.game().state().rang;
    w.key(Qt::Key_P);
    QCOMPARE(w.game().state().rang, rang + 1);
    QCOMPARE(focusedDot(w), moved);
    // A pass by the button itself, then the focus back on the map.
    f.boutonPasse->setFocus();
    w.key(Qt::Key_Space);
    QCOMPARE(w.game().state().rang, rang + 2);
    QCOMPARE(focusedDot(w), moved);
    // A wrong answer by Enter also brings the next question, the ring where it was.
    if (w.asked() == w.f().countryOf(moved))
        w.key(Qt::Key_P);
    w.key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w.game().state().nbr_erreurs, 1);
    QCOMPARE(focusedDot(w), moved);
    // An answer by mouse: the focus stays on the map.
    w.clickDot(w.asked());
    QCOMPARE(w.game().state().nbr_reussites, 1);
    QCOMPARE(focusedDot(w), moved);

    // "Voir" is not offered any more; a restart and "v" at the first question: the show takes
    // the dots away, the ring goes, and the window holds the focus, where no key presses anything.
    w.key(Qt::Key_C);
    QVERIFY(focusedDot(w));
    w.key(Qt::Key_V);
    QCOMPARE(w.game().phase(), quiz::Phase::Showing);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f));
    QVERIFY(!f.keys()->ring()->isVisible());
    w.key(Qt::Key_Return);
    QCOMPARE(w.game().phase(), quiz::Phase::Showing);

    // The window inactive, the ring goes; back, it returns.
    w.key(Qt::Key_C);
    QVERIFY(f.keys()->ring()->isVisible());
    w.form2->showAbout();
    // (A window whose transient parent is active counts as active itself: wait for the real one.)
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.form2.get()));
    QVERIFY(!f.keys()->ring()->isVisible());
    w.form2->Button1->click();
    f.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&f));
    QVERIFY(f.keys()->ring()->isVisible());
    QVERIFY(focusedDot(w));

    // Off in the middle of a question: no ring, no dot in the chain.
    f.Clavier1->trigger();
    QVERIFY(!f.keys()->ring()->isVisible());
    QVERIFY(!focusedDot(w));
    for (int i = 0; i < 8; ++i) {
        w.key(Qt::Key_Tab);
        QVERIFY(!focusedDot(w));
    }
}

// On every dot, the ring's two bands are at least two device pixels wide, one of them stands
// out at 3:1 from the map around it, and the dot's own pixels are untouched.
void TestKeyboard::ringLooks()
{
    Windows w;
    TForm1 &f = w.f();
    f.Clavier1->trigger();
    w.key(Qt::Key_C);
    const qreal ratio = f.devicePixelRatio();
    f.keys()->ring()->hide();
    harness::settle();
    const QImage bare = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    double worst = 100;
    for (TShape *dot : f.keys()->candidates()) {
        dot->setFocus();
        harness::settle();
        TFocusRing *ring = f.keys()->ring();
        QVERIFY(ring->isVisible());
        const QImage img = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The dot's circle, device pixel by device pixel, as it was.
        const QPointF centre = QPointF(ring->pos()) * ratio + QPointF(TFocusRing::kSize, TFocusRing::kSize) * ratio / 2;
        for (int y = int(centre.y() - 5 * ratio); y <= int(centre.y() + 5 * ratio); ++y)
            for (int x = int(centre.x() - 5 * ratio); x <= int(centre.x() + 5 * ratio); ++x)
                if (QLineF(QPointF(x + 0.5, y + 0.5), centre).length() <= 4.5 * ratio && img.pixel(x, y) != bare.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("the ring covers %1 at %2,%3").arg(dot->objectName()).arg(x).arg(y)));
        // Along the four rays from the centre: white then black, each two device pixels or more.
        for (QPoint dir : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            int white = 0, black = 0;
            for (int step = int(TFocusRing::kWhiteFrom * ratio); step < int(TFocusRing::kBlackTo * ratio) + 1; ++step) {
                const QPoint p = (centre + QPointF(dir) * (step + 0.5) - QPointF(0.5, 0.5)).toPoint();
                const QRgb c = img.pixel(p) & 0xFFFFFF;
                white += c == 0xFFFFFF;
                black += c == 0;
            }
            QVERIFY2(white >= 2 && black >= 2, qPrintable(QStringLiteral("%1: %2 white, %3 black device pixels")
                                                          .arg(dot->objectName()).arg(white).arg(black)));
            // What lies just outside, on the map as painted without the ring.
            const QPoint out = (centre + QPointF(dir) * (TFocusRing::kBlackTo * ratio + 1)).toPoint();
            if (QRect(QPoint(0, 0), bare.size()).contains(out)) {
                const QRgb around = bare.pixel(out);
                worst = std::min(worst, std::max(contrast(around, 0xFFFFFFFF), contrast(around, 0xFF000000)));
            }
        }
    }
    qInfo("the ring's least contrast with the map around it: %.2f", worst);
    QVERIFY(worst >= 3);
}

// The choice outlives the run.
void TestKeyboard::remembered()
{
    {
        Windows w;
        QVERIFY(!w.f().Clavier1->isChecked()); // off by default
        w.f().Clavier1->trigger();
    }
    Windows w;
    QVERIFY(w.f().Clavier1->isChecked());
    QVERIFY(w.f().keys()->isOn());
    w.key(Qt::Key_C);
    QVERIFY(focusedDot(w));
}

// Another edition or region takes the board back before its first game: no question, no ring.
void TestKeyboard::boardChanges()
{
    Windows w;
    TForm1 &f = w.f();
    f.Clavier1->trigger();
    for (QAction *change : {f.AfriqueToday, f.Region1->entry(quiz::Region::East)}) {
        w.key(Qt::Key_C);
        QVERIFY(focusedDot(w));
        change->trigger();
        QCOMPARE(w.game().phase(), quiz::Phase::NotStarted);
        QVERIFY(!focusedDot(w));
        QVERIFY(!f.keys()->ring()->isVisible());
    }
    // The region's game: the ring on one of its dots.
    w.key(Qt::Key_C);
    QVERIFY(focusedDot(w));
    QCOMPARE(quiz::regionOf(f.countryOf(focusedDot(w))), quiz::Region::East);
}

// The entry off: the arrows move between the buttons as the design's push buttons do, no dot
// ever takes the focus, and no key answers.
void TestKeyboard::entryOff()
{
    Windows w;
    TForm1 &f = w.f();
    QVERIFY(!f.Clavier1->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.re_commencer);
    w.key(Qt::Key_C);
    QCOMPARE(QApplication::focusWidget(), f.re_commencer);
    const harness::GameSnapshot before(w);
    f.boutonPasse->setFocus();
    w.key(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), f.boutonVoir);
    w.key(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), f.BitBtn1);
    w.key(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), f.boutonVoir);
    w.key(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), f.boutonPasse);
    for (int i = 0; i < 12; ++i) {
        w.key(i % 2 ? Qt::Key_Tab : Qt::Key_Down);
        QVERIFY(!focusedDot(w));
    }
    QVERIFY(harness::GameSnapshot(w) == before);
    QVERIFY(!f.keys()->ring() || !f.keys()->ring()->isVisible());
    // A dot given the focus by other means answers nothing from the keyboard.
    w.dot(w.asked())->setFocus();
    w.key(Qt::Key_Return);
    w.key(Qt::Key_Space);
    QVERIFY(harness::GameSnapshot(w) == before);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
