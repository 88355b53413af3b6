// SPDX-License-Identifier: GPL-3.0-or-later
// The main window played by mouse and keyboard: which control each press reaches, pointers,
// keys, tab order, a disabled button's focus, the menu key, and the close button.
#include "TImage.h"
#include "harness.h"
#include "helpfile.h"

#include <QTimer>

using harness::OpenRecorder;
using harness::PressWatcher;
using harness::Windows;
using harness::dotPoint;

namespace {

// Brings a fresh window to one of the states named in the data tables. "started" presses the start
// button, "showing" presses it and then boutonVoir, and other text, "new" included, presses
// nothing and leaves the window as it was built.
void toState(Windows &w, const QString &state)
{
    // "showing" needs this press too, because boutonVoir does nothing before a game has begun.
    if (state == QLatin1String("started") || state == QLatin1String("showing"))
        w.press(w.f().re_commencer);
    if (state == QLatin1String("showing"))
        w.press(w.f().boutonVoir);
}

} // namespace

// Plays the main window through simulated mouse and keyboard input and checks the game state, the
// focus or the widgets afterwards. Qt Test calls each private slot and feeds it the rows of the
// slot with the same name plus "_data", where there is one. Each test builds its own Windows, so
// no game, focus or open menu is carried from one row to the next. Most rows name a starting state
// that toState() reaches before the input under test is sent.
class TestMainWindowInput : public QObject {
    Q_OBJECT
private slots:
    void delivery_data();
    void delivery();
    void leftPressHoldsTheDot();
    void otherButtonsGoToThePointer();
    void pointers();
    void keys_data();
    void keys();
    void tabOrder_data();
    void tabOrder();
    void disabledButtonLeavesNoHarmfulFocus_data();
    void disabledButtonLeavesNoHarmfulFocus();
    void contextMenuKey();
    void closeButtonEndsProgram_data();
    void closeButtonEndsProgram();
};

// Each row is one click: the state, the point in the main window's own coordinates, the button,
// the object name of the widget that must get the press, whether the game must take it as an
// answer, and whether the popup menu must open. The value types must match the column types
// exactly, or QFETCH aborts the test.
void TestMainWindowInput::delivery_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("popup");
    const auto L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
    // Before the first game a dot's release only resets the score: rang goes from 0 to 1.
    QTest::newRow("shown lp13 over sp13's circle") << "new" << dotPoint(13, 4, 8) << L << "lp13" << false << false;
    QTest::newRow("sp13 below its label") << "new" << dotPoint(13, 4, 14) << L << "sp13" << true << false;
    // The descenders of "du Congo" are drawn just below the label's box, which alone takes the mouse.
    QTest::newRow("sp13 under its label's descenders") << "new" << dotPoint(13, 4, 10) << L << "sp13" << true << false;
    QTest::newRow("empty rows below a circle") << "new" << dotPoint(1, 4, 15) << L << "sp1" << true << false;
    QTest::newRow("lp8's corner under sp48") << "new" << QPoint(97, 169) << L << "sp48" << true << false;
    // The same point as in the first row. Starting a game hides the name label, so the press now
    // falls through to the dot beneath it.
    QTest::newRow("hidden lp13 lets sp13 answer") << "started" << dotPoint(13, 4, 8) << L << "sp13" << true << false;
    QTest::newRow("disabled dot lets the map have it") << "showing" << dotPoint(1, 4, 8) << L << "Image1" << false << false;
    QTest::newRow("legend dot") << "started" << QPoint(9, 401) << L << "Shape4" << false << false;
    QTest::newRow("legend label") << "started" << QPoint(60, 400) << L << "Label3" << false << false;
    QTest::newRow("score label") << "started" << QPoint(20, 360) << L << "messageerreur" << false << false;
    QTest::newRow("map") << "started" << QPoint(300, 400) << L << "Image1" << false << false;
    QTest::newRow("sea right of the map") << "started" << QPoint(640, 60) << L << "Form1" << false << false;
    // The one kind of press here that does two things: the dot answers and the menu still opens.
    QTest::newRow("right on a dot: answer, then menu") << "started" << dotPoint(1, 4, 8) << R << "sp1" << true << true;
    QTest::newRow("right on the map: menu") << "started" << QPoint(300, 400) << R << "Image1" << false << true;
    QTest::newRow("right on a button: menu") << "started" << QPoint(150, 494) << R << "boutonPasse" << false << true;
    QTest::newRow("right on a name label: menu") << "new" << dotPoint(13, 4, 8) << R << "lp13" << false << true;
    QTest::newRow("middle on a dot: answer") << "started" << dotPoint(1, 4, 8) << M << "sp1" << true << false;
    // A disabled dot is skipped for the middle button just as for the left one, and the map gets
    // the press.
    QTest::newRow("middle on a disabled dot") << "showing" << dotPoint(1, 4, 8) << M << "Image1" << false << false;
}

void TestMainWindowInput::delivery()
{
    QFETCH(QString, state);
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    Windows w;
    toState(w, state);
    const quiz::Quiz &g = w.game();
    // An answer shows up as a change in this number. Before a game, only rang can move, from 0 to
    // 1. During one, errors and successes are added up, so a right or a wrong answer both raise
    // the sum by one. In "showing" the sum is not zero to begin with, which is why the values
    // before and after are compared.
    const int before = state == QLatin1String("new") ? g.state().rang : g.state().nbr_erreurs + g.state().nbr_reussites;
    const QString caption = w.f().question->caption();

    // Created after toState(), so that the presses that set up the state cannot be taken for the
    // click under test.
    PressWatcher watcher;
    w.click(at, button);
    // Ends the row here if no widget got the press; the next line would otherwise follow a null
    // pointer.
    QVERIFY(watcher.receiver);
    QTEST(watcher.receiver->objectName(), "receiver");
    const int after = state == QLatin1String("new") ? g.state().rang : g.state().nbr_erreurs + g.state().nbr_reussites;
    QTEST(after != before, "answered");
    QTEST(w.f().PopupMenu1->isVisible(), "popup");
    if (w.f().PopupMenu1->isVisible()) {
        // At the pointer, or lifted as far as the screen's bottom needs.
        const QPoint pointer = w.f().mapToGlobal(at);
        const QRect shown = w.f().PopupMenu1->geometry();
        QCOMPARE(shown.left(), pointer.x());
        // A menu that does not open at the pointer's height must have been moved up, and only
        // because it reached the bottom: its last row may be at most 8 pixels above the screen's.
        // With a screen whose last row is 1079, a lifted menu must end at 1071 or lower.
        QVERIFY(shown.top() == pointer.y()
                || (shown.top() < pointer.y() && shown.bottom() >= w.f().screen()->geometry().bottom() - 8));
    }
    w.f().PopupMenu1->hide();
    QFETCH(bool, answered);
    // An answer may change the question, so the caption must stay the same only where none was
    // given during a game.
    if (!answered && state != QLatin1String("new"))
        QCOMPARE(w.f().question->caption(), caption);
    QVERIFY(w.broken().isEmpty());
}

// The left button belongs to the widget it was pressed on until it is released, so the place of
// the release must not matter. Three drags check this: dot to dot, dot to map, and map to dot.
void TestMainWindowInput::leftPressHoldsTheDot()
{
    Windows w;
    w.press(w.f().re_commencer);
    const int c = w.asked();
    // Must be a dot other than the one asked: if the release point decided, this would count as an
    // error and c would not turn green.
    const int other = w.game().state().ordre[2];
    QTest::mousePress(w.win(), Qt::LeftButton, {}, harness::dotCentre(c));
    QTest::mouseRelease(w.win(), Qt::LeftButton, {}, harness::dotCentre(other));
    QCOMPARE(w.dot(c)->brushColor(), QColor(0, 255, 0));
    QCOMPARE(int(w.game().state().nbr_erreurs), 0);
    // Pressed on a dot, released on the map: still the dot's answer.
    const int next = w.asked();
    // The first answer moved the game on, so the dot to press has been asked for again.
    QTest::mousePress(w.win(), Qt::LeftButton, {}, harness::dotCentre(next));
    QTest::mouseRelease(w.win(), Qt::LeftButton, {}, QPoint(300, 400));
    QCOMPARE(w.dot(next)->brushColor(), QColor(0, 255, 0));
    // Pressed on the map, released on a dot: the map keeps the mouse, nothing happens.
    QTest::mousePress(w.win(), Qt::LeftButton, {}, QPoint(300, 400));
    QTest::mouseRelease(w.win(), Qt::LeftButton, {}, harness::dotCentre(w.asked()));
    // Two successes from the first two drags. The third ended on the right dot, so a count of 3
    // would mean that the release had been delivered by position.
    QCOMPARE(int(w.game().state().nbr_reussites), 2);
}

// The reverse of leftPressHoldsTheDot(): for the middle and right buttons, the widget under the
// pointer at the release decides. A middle press begun on the map answers for the dot it ends on,
// while a right press begun on a dot and ended on the map only opens the menu.
void TestMainWindowInput::otherButtonsGoToThePointer()
{
    Windows w;
    w.press(w.f().re_commencer);
    const int c = w.asked();
    QTest::mousePress(w.win(), Qt::MiddleButton, {}, QPoint(300, 400));
    QTest::mouseRelease(w.win(), Qt::MiddleButton, {}, harness::dotCentre(c));
    QCOMPARE(w.dot(c)->brushColor(), QColor(0, 255, 0));
    const int next = w.asked();
    QTest::mousePress(w.win(), Qt::RightButton, {}, harness::dotCentre(next));
    QTest::mouseRelease(w.win(), Qt::RightButton, {}, QPoint(300, 400));
    QCOMPARE(w.dot(next)->brushColor(), QColor(Qt::white));
    // The single answer is the middle button's; the right button added neither a success nor an
    // error.
    QCOMPARE(int(w.game().state().nbr_reussites) + int(w.game().state().nbr_erreurs), 1);
    QVERIFY(w.f().PopupMenu1->isVisible());
    w.f().PopupMenu1->hide();
}

// Checks which widgets show the pointing hand, and that the hand follows the game: boutonPasse and
// boutonVoir lack it before the start, a dot loses it once the answers are being shown, and a
// restart gives it back.
void TestMainWindowInput::pointers()
{
    Windows w;
    TForm1 &f = w.f();
    // A widget without a cursor of its own reports its parent's, so the shape alone could be an
    // inherited one. The attribute shows that the cursor was set on the widget itself.
    auto hand = [](QWidget *x) { return x->testAttribute(Qt::WA_SetCursor) && x->cursor().shape() == Qt::PointingHandCursor; };
    for (QWidget *x : std::initializer_list<QWidget *>{f.Logo, f.Label4, f.Shape1, f.Shape3, f.Shape4, f.re_commencer,
                                                       f.BitBtn1, f.Button1, w.dot(1), w.dot(53)})
        QVERIFY2(hand(x), qPrintable(x->objectName()));
    for (QWidget *x : std::initializer_list<QWidget *>{f.Image1, f.Label3, f.essai, w.name(1), f.boutonPasse, f.boutonVoir})
        QVERIFY2(!hand(x), qPrintable(x->objectName()));
    w.press(f.re_commencer);
    w.press(f.boutonVoir);
    QVERIFY(!hand(w.dot(1)));
    QVERIFY(hand(f.boutonPasse));
    w.press(f.re_commencer);
    QVERIFY(hand(w.dot(1)));
}

// Each row gives a state, the object name of the widget with the focus (empty for no focus), a key
// with its modifiers, and the effect that keys() must work out. The letters act plain or with Alt,
// whichever button has the focus; F1 opens the help only without modifiers.
void TestMainWindowInput::keys_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<QString>("effect");
    const Qt::KeyboardModifiers none, alt(Qt::AltModifier), shift(Qt::ShiftModifier), ctrl(Qt::ControlModifier);
    const QString rc = QStringLiteral("re_commencer");
    QTest::newRow("new: c") << "new" << rc << Qt::Key_C << none << "start";
    QTest::newRow("new: Alt+C") << "new" << rc << Qt::Key_C << alt << "start";
    QTest::newRow("new: Shift+C") << "new" << rc << Qt::Key_C << shift << "start";
    QTest::newRow("new: Ctrl+C") << "new" << rc << Qt::Key_C << ctrl << "nothing";
    QTest::newRow("new: p") << "new" << rc << Qt::Key_P << none << "nothing";
    QTest::newRow("new: Alt+P") << "new" << rc << Qt::Key_P << alt << "nothing";
    QTest::newRow("new: v") << "new" << rc << Qt::Key_V << none << "nothing";
    QTest::newRow("new: Alt+V") << "new" << rc << Qt::Key_V << alt << "nothing";
    QTest::newRow("new: f") << "new" << rc << Qt::Key_F << none << "close";
    QTest::newRow("new: Alt+F") << "new" << rc << Qt::Key_F << alt << "close";
    QTest::newRow("new: Enter") << "new" << rc << Qt::Key_Return << none << "start";
    // The keypad's Enter is a different key code from Return and carries its own modifier, so it
    // needs its own row. The explicit conversion gives the value the column's type.
    QTest::newRow("new: keypad Enter") << "new" << rc << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << "start";
    QTest::newRow("new: Space") << "new" << rc << Qt::Key_Space << none << "start";
    QTest::newRow("new: Enter on Fermer") << "new" << "BitBtn1" << Qt::Key_Return << none << "close";
    QTest::newRow("new: Escape") << "new" << rc << Qt::Key_Escape << none << "nothing";
    QTest::newRow("new: Escape on Fermer") << "new" << "BitBtn1" << Qt::Key_Escape << none << "nothing";
    QTest::newRow("new: F1") << "new" << rc << Qt::Key_F1 << none << "help";
    QTest::newRow("new: F1 on Fermer") << "new" << "BitBtn1" << Qt::Key_F1 << none << "help";
    QTest::newRow("new: F1 on A propos") << "new" << "Button1" << Qt::Key_F1 << none << "help";
    QTest::newRow("new: F1, no focus") << "new" << "" << Qt::Key_F1 << none << "help";
    QTest::newRow("new: Shift+F1") << "new" << rc << Qt::Key_F1 << shift << "nothing";
    QTest::newRow("new: Ctrl+F1") << "new" << rc << Qt::Key_F1 << ctrl << "nothing";
    QTest::newRow("new: Alt+F1") << "new" << rc << Qt::Key_F1 << alt << "nothing";
    QTest::newRow("first: p") << "started" << rc << Qt::Key_P << none << "pass";
    QTest::newRow("first: Alt+P") << "started" << rc << Qt::Key_P << alt << "pass";
    QTest::newRow("first: v") << "started" << rc << Qt::Key_V << none << "show";
    QTest::newRow("first: Alt+V") << "started" << rc << Qt::Key_V << alt << "show";
    // The start button's letter during a game: rang stays at 1 and only the order of the questions
    // changes.
    QTest::newRow("first: c") << "started" << rc << Qt::Key_C << none << "restart";
    QTest::newRow("first: Enter on Je passe") << "started" << "boutonPasse" << Qt::Key_Return << none << "pass";
    QTest::newRow("first: Space on Voir") << "started" << "boutonVoir" << Qt::Key_Space << none << "show";
    QTest::newRow("first: Escape") << "started" << "boutonPasse" << Qt::Key_Escape << none << "nothing";
    QTest::newRow("first: F1 on Je passe") << "started" << "boutonPasse" << Qt::Key_F1 << none << "help";
    QTest::newRow("first: F1 on Voir") << "started" << "boutonVoir" << Qt::Key_F1 << none << "help";
}

// Sends one key and derives its effect by comparing the game before and after, instead of asking
// which button was pressed.
void TestMainWindowInput::keys()
{
    QFETCH(QString, state);
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, mods);
    Windows w;
    // Has to exist before the key is sent, so that a request to open the help file is recorded in
    // its calls.
    OpenRecorder opened;
    toState(w, state);
    if (focus.isEmpty()) {
        // The focus widget may already be null, in which case there is nothing to clear.
        if (QWidget *fw = QApplication::focusWidget())
            fw->clearFocus();
    } else {
        w.f().findChild<QWidget *>(focus)->setFocus();
    }
    const auto orderBefore = w.game().state().ordre;
    const int rangBefore = w.game().state().rang;

    w.key(key, mods);

    const quiz::Quiz &g = w.game();
    QString effect = QStringLiteral("nothing");
    // The first match wins, so the order counts. From rang 0 to 1 is a start; it is tested before
    // the restart, which also ends at rang 1 but with another ordre. From rang 1 to 2 is a pass or
    // a show, told apart by the error count: showing the answer costs one error, passing none.
    if (!w.f().isVisible())
        effect = QStringLiteral("close");
    else if (!opened.calls.isEmpty())
        effect = QStringLiteral("help");
    else if (rangBefore == 0 && g.state().rang == 1)
        effect = QStringLiteral("start");
    else if (g.state().rang == 1 && g.state().ordre != orderBefore)
        effect = QStringLiteral("restart");
    else if (rangBefore == 1 && g.state().rang == 2)
        effect = g.state().nbr_erreurs == 1 ? QStringLiteral("show") : QStringLiteral("pass");
    QTEST(effect, "effect");
    if (effect == QLatin1String("help")) {
        QCOMPARE(opened.calls.size(), 1);
        QCOMPARE(opened.calls[0].target, helpfile::current());
        QCOMPARE(opened.calls[0].owner, static_cast<QWidget *>(&w.f()));
        QVERIFY(!w.f().PopupMenu1->isVisible());
    }
}

// Each list holds the stops reached by pressing Tab from re_commencer, ending with re_commencer
// itself, so its length is that of the whole ring: four stops before a game, six once boutonPasse
// and boutonVoir are enabled.
void TestMainWindowInput::tabOrder_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("forward");
    // The web address, a link, after the buttons.
    QTest::newRow("new") << "new" << QStringList{"BitBtn1", "Button1", "Label4", "re_commencer"};
    QTest::newRow("first question")
        << "started" << QStringList{"boutonPasse", "boutonVoir", "BitBtn1", "Button1", "Label4", "re_commencer"};
}

void TestMainWindowInput::tabOrder()
{
    QFETCH(QString, state);
    QFETCH(QStringList, forward);
    Windows w;
    toState(w, state);
    w.f().re_commencer->setFocus();
    QStringList seen;
    for (int i = 0; i < forward.size(); ++i) {
        w.key(Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, forward);
    // Shift+Tab walks the same ring the other way, back to the start button.
    QStringList back;
    for (int i = 0; i < forward.size(); ++i) {
        w.key(Qt::Key_Backtab, Qt::ShiftModifier);
        back << QApplication::focusWidget()->objectName();
    }
    // The forward list reversed without its last entry, which is the starting point and is reached
    // last this way too. For "new" this gives Label4, Button1, BitBtn1, and then re_commencer.
    QStringList expectedBack(forward.rbegin() + 1, forward.rend());
    expectedBack << QStringLiteral("re_commencer");
    QCOMPARE(back, expectedBack);
}

void TestMainWindowInput::disabledButtonLeavesNoHarmfulFocus_data()
{
    QTest::addColumn<QString>("focus");  // the button that holds the focus when it is disabled
    QTest::addColumn<QString>("before"); // keys by letter before it takes the focus: p pass, v show
    QTest::addColumn<QString>("action"); // what disables it: space*N on it, right (a dot), p (by letter)
    QTest::newRow("Je passe, its 53rd press") << "boutonPasse" << "" << "space*53";
    QTest::newRow("Je passe, right answer on the last") << "boutonPasse" << "p*52" << "right";
    QTest::newRow("Voir, its 53rd press") << "boutonVoir" << "" << "space*53";
    QTest::newRow("Voir, first answer by mouse") << "boutonVoir" << "" << "right";
    QTest::newRow("Voir, first pass by its letter") << "boutonVoir" << "" << "p";
}

// Disables a button while it has the focus, then checks that Enter and Space do not press some
// other button instead.
void TestMainWindowInput::disabledButtonLeavesNoHarmfulFocus()
{
    QFETCH(QString, focus);
    QFETCH(QString, before);
    QFETCH(QString, action);
    Windows w;
    w.press(w.f().re_commencer);
    // Runs a small script: words separated by spaces, each with an optional "*N" to repeat it.
    // "right" clicks the dot being asked at that moment, "space" presses Space, and other words
    // are typed letter by letter. "p*52" types p 52 times; an empty script does nothing.
    auto keys = [&](const QString &script) {
        for (const QString &word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = word.split(QLatin1Char('*'));
            for (int i = 0; i < (parts.size() > 1 ? parts[1].toInt() : 1); ++i) {
                if (parts[0] == QLatin1String("right"))
                    w.clickDot(w.asked());
                else if (parts[0] == QLatin1String("space"))
                    w.key(Qt::Key_Space);
                else
                    for (QChar ch : parts[0])
                        QTest::keyClick(w.win(), ch.toLatin1());
            }
        }
    };
    keys(before);
    auto *button = w.f().findChild<QWidget *>(focus);
    // Given only after the preparing keys, so that the button holds the focus at the moment the
    // action disables it.
    button->setFocus();
    keys(action);
    QVERIFY(!button->isEnabled());
    // By default Qt hands the focus of a disabled widget to the next one in the tab chain, where a
    // repeated Space would press it. The focus must rest on the window itself.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&w.f()));

    // Taken after the action, so each key below is measured against the state in which the button
    // was just disabled.
    const harness::GameSnapshot snapshot(w);
    const QString essai = w.f().essai->caption();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        w.key(key);
        QVERIFY(w.f().isVisible());
        QVERIFY(harness::GameSnapshot(w) == snapshot);
        QCOMPARE(w.f().essai->caption(), essai);
    }
    // The next Tab starts again from the first button, and Shift+Tab from the last stop, the web
    // address, where Enter would open a page, not press a button.
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.f().re_commencer));
    // The Tab above moved the focus to re_commencer; it is put back on the window so that
    // Shift+Tab starts from the same place.
    w.f().setFocus();
    w.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.f().Label4));
}

// A menu opened by key has no click position, so it must appear at the top left corner of the
// window's client area.
void TestMainWindowInput::contextMenuKey()
{
    Windows w;
    w.key(Qt::Key_Menu);
    QVERIFY(w.f().PopupMenu1->isVisible());
    QCOMPARE(w.f().PopupMenu1->pos(), w.f().mapToGlobal(QPoint(0, 0)));
    w.f().PopupMenu1->hide();
}

void TestMainWindowInput::closeButtonEndsProgram_data()
{
    QTest::addColumn<bool>("aboutShown");
    QTest::newRow("alone") << false;
    QTest::newRow("with the About window shown") << true;
}

// The About window matters because Qt's usual quit on closing the last window would not happen
// while it is still open; the close button has to end the program even then.
void TestMainWindowInput::closeButtonEndsProgram()
{
    QFETCH(bool, aboutShown);
    Windows w;
    w.press(w.f().re_commencer);
    if (aboutShown)
        w.press(w.f().Button1);
    QCOMPARE(w.form2->isVisible(), aboutShown);
    // Inside the real event loop, the close button must end it, About window or not.
    QTimer::singleShot(0, &w.f(), [&] { w.press(w.f().BitBtn1); });
    // A guard against hanging: if the close button does not end the loop within five seconds,
    // exec() returns 1 and the comparison with 0 fails.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!w.f().isVisible());
}

// Supplies main() with the application object the widgets need. The generated moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowInput)
#include "tst_mainwindowinput.moc"
