// SPDX-License-Identifier: GPL-3.0-or-later
// The storm's events, picked as a user makes them, and the state table read back from the
// board after each.
#include "storm.h"

#include "wholeclass.h"

#include "helpfile.h"
#include "dotnavigator.h"
#include "TFocusRing.h"
#include "learning.h"
#include "progress.h"
#include "TImage.h"
#include "capitalmarks.h"
#include "explorecard.h"
#include "flagpicture.h"
#include "questionmenu.h"
#include "regionmenu.h"
#include "settings.h"
#include "answerer.h"
#include "screenplace.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>

#include <array>

using harness::Windows;

namespace {

// Sends random mouse and key events to the program's windows and, after each round, compares the
// whole board with what the rules of the game say. step() is one round: mouse() or key() picks an
// event, send() notes and delivers it, and broken() returns the first mismatch as text, or an
// empty text when all agrees. A button may stay down from one round to the next; held_ and grab_
// carry it and its window. record() takes the requests to open help or links, which key() and
// broken() then judge. visits counts the states and effects reached, by comparing each round with
// the one before.
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGrey(0xC0, 0xC0, 0xC0);

// The point is in the main window's own coordinates. A click here would close that window, which
// broken() reports as an error.
bool onCloseButton(const Windows &w, QWindow *win, QPoint p)
{
    return win == w.form1->windowHandle() && w.form1->BitBtn1->geometry().contains(p);
}

} // namespace

// The case numbers are weights: 3 draws in 13 aim at some dot, 1 at the dot asked, 2 (11 and 12)
// anywhere in the window. The point may fall on the close button; pointIn() sorts that out.
QPoint Storm::mainPoint()
{
    TForm1 &f = w_.f();
    switch (pick(13)) {
    case 0: case 1: case 2: { // a dot, anywhere in its rectangle
        TShape *d = w_.dot(anyCountry());
        return inside(d->geometry());
    }
    case 3: // the dot of the country asked, as a player who knows the map
        // Outside 1 to gameLength() no question is open, so asked() is not consulted and any
        // country will do.
        if (const int r = w_.game().state().rang; r >= 1 && r <= w_.game().gameLength() && w_.asked() != 0)
            return harness::dotCentre(w_.asked());
        return harness::dotCentre(anyCountry());
    case 4: return inside(w_.name(anyCountry())->geometry());
    case 5: case 6: case 7: { // the start button seldom, so that games reach their end
        // boutonPasse stands twice, so it gets half of these clicks. The start button gets 1 in
        // 100 of them, which is about 1 main window point in 430.
        TButton *b[] = {f.boutonPasse, f.boutonVoir, f.boutonPasse, f.Button1};
        return inside((chance(1) ? f.re_commencer : b[pick(4)])->geometry());
    }
    case 8: return inside((chance(50) ? static_cast<QWidget *>(f.Logo) : f.Label4)->geometry());
    case 9: { // labels of the game and the legend
        QWidget *l[] = {f.question, f.pays_a_voir, f.essai, f.Nbrerreur, f.Nbrreussi, f.Label1, f.Label3, f.Shape1};
        return inside(l[pick(8)]->geometry());
    }
    case 10: return inside({597, 0, 72, 547}); // the sea right of the picture
    default: return inside(f.rect());
    }
}

QPoint Storm::aboutPoint()
{
    TForm2 &a = *w_.form2;
    QWidget *c[] = {a.Label2, a.Label8, a.Label1, a.Label7, a.Button1};
    if (chance(60))
        return inside(c[pick(5)]->geometry());
    return inside(a.rect());
}

// While a button is down, the window where it was pressed gets all mouse events, as on a desktop,
// so grab_ goes before any draw.
QWindow *Storm::mouseWindow()
{
    if (grab_)
        return grab_;
    // A button is down but its window no longer exists. The name was kept apart because the window
    // can't give it any more, and clearing it logs this once. held_ stays, so the release goes to
    // whichever window is picked next.
    if (held_ && !grabName_.isEmpty()) {
        qInfo("storm: the window that held the mouse (%s) is gone", qPrintable(grabName_));
        grabName_.clear();
    }
    // Each window is offered in turn and the main one takes the rest. With progress, a popup and
    // About all open, the shares are 30%, 21%, 19.6% and 29.4%.
    ProgressWindow *progress = w_.f().learning->progressWindow();
    if (progress && progress->isVisible() && chance(30))
        return progress->windowHandle();
    if (QWidget *popup = QApplication::activePopupWidget(); popup && popup->windowHandle() && chance(30))
        return popup->windowHandle();
    if (w_.form2->isVisible() && chance(40))
        return w_.form2->windowHandle();
    return w_.win();
}

// The result is in the window's own coordinates, as QTest expects.
QPoint Storm::pointIn(QWindow *win)
{
    if (win == w_.win()) {
        // A point on the close button is drawn again, so the other places keep their weights.
        for (;;) {
            const QPoint p = mainPoint();
            if (!onCloseButton(w_, win, p)) // never the close button
                return p;
        }
    }
    if (win == w_.form2->windowHandle())
        return aboutPoint();
    // The popup menu: mostly one of its entries, as a user aims.
    // (With a submenu open, a button held since the menu beneath still goes to that one.)
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        menu && menu->windowHandle() == win && chance(70)) {
        const QList<QAction *> actions = menu->actions();
        return inside(menu->actionGeometry(actions[pick(int(actions.size()))]));
    }
    // Reached for the progress window, for a popup that is not the active menu, and for the 30% of
    // menu points that aim at no entry.
    return inside(QRect(QPoint(0, 0), win->size()));
}

// Lets go of the buttons mouse() can press, without noting them in recent. Each needs its own
// release event, since Qt would otherwise go on believing it is down.
void Storm::releaseAll()
{
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton})
        if (held_ & b)
            QTest::mouseRelease(grab_, b, {}, {1, 1});
    held_ = {};
    grab_ = nullptr;
}

// The step is noted before it is delivered, so if the event crashes or never returns, the last
// entry of recent is the one that did it. The window's name is worked out now too, because the
// event may close the window.
void Storm::send(const Step &s)
{
    recent.push_back(s);
    const ProgressWindow *progress = w_.f().learning->progressWindow();
    recent.back().windowName = s.window == w_.win()                               ? QStringLiteral("main")
                               : s.window == w_.form2->windowHandle()             ? QStringLiteral("About")
                               : progress && s.window == progress->windowHandle() ? QStringLiteral("progress")
                                                                                  : QStringLiteral("popup");
    // The trail holds the last 24 steps; the oldest one drops out.
    if (recent.size() > 24)
        recent.pop_front();
    switch (s.kind) {
    case Step::Press: QTest::mousePress(s.window, s.button, s.mods, s.pos); break;
    case Step::Release: QTest::mouseRelease(s.window, s.button, s.mods, s.pos); break;
    case Step::DoubleClick: QTest::mouseDClick(s.window, s.button, s.mods, s.pos); break;
    case Step::Move: QTest::mouseMove(s.window, s.pos); break;
    case Step::Key: QTest::keyClick(s.window, Qt::Key(s.key), s.mods); break;
    }
}

void Storm::mouse()
{
    // Left stands three times in seven, so it is the most frequent button.
    static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                   Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};
    QWindow *win = mouseWindow();
    // A user clicks a window to bring it forward; the desktop makes it active.
    if (!grab_ && win != QGuiApplication::focusWindow() && !QApplication::activePopupWidget())
        win->requestActivate();
    const QPoint p = pointIn(win);
    // In the progress window, left clicks only: Qt's own widgets there answer a right click or
    // the menu key with a menu that waits in a loop of its own.
    const ProgressWindow *progress = w_.f().learning->progressWindow();
    // Press and release go out together, so no button stays down here.
    if (progress && win == progress->windowHandle() && !held_) {
        send({Step::Press, win, Qt::LeftButton, p, 0, {}});
        send({Step::Release, win, Qt::LeftButton, p, 0, {}});
        return;
    }
    // With a button held, 30% of the draws move, 40% release and 30% press another. With none
    // held, 30% move and 70% press.
    const int r = pick(100);
    if (r < 30) {
        send({Step::Move, win, Qt::NoButton, p, 0, {}});
        return;
    }
    // Release a held button, or press one: a press and its release may land on different places.
    if (held_ && r < 70) {
        // Draws until a held button turns up. This ends because held_ is not empty here and its
        // buttons all came from kButtons; NoButton matches nothing, so at least one draw is made.
        Qt::MouseButton b = Qt::NoButton;
        while (!(held_ & b))
            b = kButtons[pick(7)];
        held_ &= ~b;
        send({Step::Release, win, b, p, 0, {}});
    } else {
        const Qt::MouseButton b = kButtons[pick(7)];
        // A button that is already down can't go down again; the round then sends nothing, and
        // step() still checks the board.
        if (held_ & b)
            return;
        // Only with no button down. A double click brings its own releases, so held_ does not
        // change.
        if (!held_ && chance(10)) {
            send({Step::DoubleClick, win, b, p, 0, {}});
            return;
        }
        held_ |= b;
        send({Step::Press, win, b, p, 0, {}});
        if (chance(50)) { // mostly a click: released where it was pressed
            held_ &= ~b;
            send({Step::Release, win, b, p, 0, {}});
        }
    }
    // The window keeps the mouse until the last button is up. Its name is stored for the message
    // in mouseWindow().
    grab_ = held_ ? win : nullptr;
    grabName_ = grab_ ? grab_->objectName() : QString();
    return;
}

// Sends one key and returns an empty text, unless F1 opened the help a wrong number of times.
QString Storm::key()
{
    // Keys go to the active window; with none active (the About window just hid), the desktop
    // hands the activation back to the main window.
    if (!QGuiApplication::focusWindow()) {
        w_.win()->requestActivate();
        QCoreApplication::processEvents();
    }
    // An open popup takes the keys whatever window has the focus, so it is asked first.
    QWindow *win = w_.win();
    if (QWidget *popup = QApplication::activePopupWidget(); popup && popup->windowHandle())
        win = popup->windowHandle();
    else if (QWindow *focus = QGuiApplication::focusWindow())
        win = focus;
    // Repeated entries are weights again: F1 is 2 of the 25, so 8% of the draws.
    static constexpr int kKeys[] = {Qt::Key_C, Qt::Key_P, Qt::Key_V, Qt::Key_V, Qt::Key_R, Qt::Key_A, Qt::Key_Tab,
                                    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                                    Qt::Key_Escape, Qt::Key_F1, Qt::Key_F1, Qt::Key_Menu, Qt::Key_Down, Qt::Key_Right,
                                    // the keyboard's answers
                                    Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                                    Qt::Key_Up, Qt::Key_Return, Qt::Key_Space};
    static constexpr Qt::KeyboardModifiers kMods[] = {Qt::NoModifier, Qt::NoModifier, Qt::AltModifier,
                                                      Qt::ShiftModifier, Qt::ControlModifier};
    int k = kKeys[pick(std::size(kKeys))];
    // Key_C is drawn 1 time in 25 and kept 3 times in 100, about 1 key in 830.
    if (k == Qt::Key_C && chance(97)) // a restart seldom, so that games reach their end
        k = Qt::Key_P;
    Qt::KeyboardModifiers m = kMods[pick(std::size(kMods))];
    // Qt reports Shift+Tab as Backtab, so the key comes with Shift whatever modifier was drawn.
    if (k == Qt::Key_Backtab)
        m = Qt::ShiftModifier;
    const ProgressWindow *progress = w_.f().learning->progressWindow();
    // The menu key would open the same kind of waiting menu that mouse() avoids with left clicks
    // only.
    if (progress && win == progress->windowHandle() && k == Qt::Key_Menu)
        k = Qt::Key_Tab;
    // Enter and Space on the focused close button would end the program, and so would the close
    // button's letter ("&Fermer"; "&Close" once the storm chose English).
    const bool onMain = win == w_.win();
    // The letter is read from the button at each key, because a change of language changes it.
    // With "&Close", Key_C becomes "c", matches and is replaced by Key_P.
    if (onMain && QKeySequence(k).toString().toLower() == QString(w_.f().BitBtn1->accessLetter()))
        k = Qt::Key_P;
    if (onMain && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)
        && QApplication::focusWidget() == w_.f().BitBtn1)
        k = Qt::Key_Tab;
    // Both are read before the key is sent, since the key itself may open the help or close the
    // popup.
    const int before = helpRequests_;
    const bool popupOpen = QApplication::activePopupWidget() != nullptr;
    // The names offered to a writer drop down from the main window, whose keys they keep.
    const auto *line = w_.f().findChild<QLineEdit *>(QStringLiteral("nom_ecrit"));
    const bool namesList = line && line->completer() && line->completer()->popup()->windowHandle() == win;
    const bool mainActive = win == w_.win() || namesList;
    send({Step::Key, win, Qt::NoButton, {}, k, m});
    // With a popup open the key goes to the popup, so nothing is expected of it. The difference in
    // helpRequests_ is what this one key caused, so the request has to arrive while the key is
    // being delivered.
    if (k == Qt::Key_F1 && !popupOpen) {
        // F1 belongs to the main window alone, without modifiers.
        const int expected = m == Qt::NoModifier && mainActive ? 1 : 0;
        if (helpRequests_ - before != expected)
            return QStringLiteral("F1 with modifiers %1 in %2 opened the help %3 times")
                .arg(m.toInt(), 0, 16).arg(mainActive ? QStringLiteral("the main window") : QStringLiteral("another window (%1)").arg(win ? win->objectName() : QString()))
                .arg(helpRequests_ - before);
        ++visits[expected ? QStringLiteral("effect: F1 opens help") : QStringLiteral("effect: F1 opens nothing")];
    }
    return {};
}

// The main window may ask for the help file and the web address, About for the mail link and the
// map credit. Only help is counted; the other two branches are empty because those requests are
// merely allowed. Anything else goes into openerError_, which the next broken() returns before
// looking at the board.
void Storm::record(QWidget *owner, const QString &target)
{
    const bool mainOwner = owner == w_.form1.get();
    // An empty target never counts as help, even when there is no current help file to compare it
    // with.
    if (target == helpfile::current() && !target.isEmpty() && mainOwner)
        ++helpRequests_;
    else if (target == QLatin1String(settings::kWebAddress) && mainOwner)
        ;
    else if ((target == QLatin1String(settings::kAuthorMailLink) || target == QLatin1String(settings::kMapCreditAddress))
             && owner == w_.form2.get())
        ;
    else
        openerError_ = QStringLiteral("unexpected request to open %1 from %2")
                           .arg(target, owner ? owner->objectName() : QStringLiteral("nobody"));
    ++visits[QStringLiteral("effect: opened ") + target];
}

// One round. The result is empty when all is well, otherwise it describes the first thing found
// wrong.
QString Storm::step()
{
    // A dialog of the progress window (save, confirm): the player thinks better of it. Nothing
    // random goes into it, so the storm never wanders the file system.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // Held buttons are let go first, so that no grab from before the dialog lives on after it.
        releaseAll();
        send({Step::Key, modal->windowHandle(), Qt::NoButton, {}, Qt::Key_Escape, {}});
        // Lets the dialog finish closing before the board is read.
        QCoreApplication::processEvents();
        ++visits[QStringLiteral("effect: a dialog dismissed")];
        return broken();
    }
    // Three rounds in four go to the mouse. A wrong F1 from key() ends the round at once, without
    // the check of the board.
    if (chance(75))
        mouse();
    else if (QString e = key(); !e.isEmpty())
        return e;
    return broken();
}

// Takes the phase from the rules, and splits Finished in four by the labels the board shows. With
// 54 questions and the question label visible, rang 55 means the last was found, and 54 that it
// was missed.
QString Storm::stateName()
{
    TForm1 &f = w_.f();
    const quiz::Quiz &g = w_.game();
    switch (g.phase()) {
    case quiz::Phase::NotStarted: return QStringLiteral("not started");
    case quiz::Phase::Asking: return g.state().rang == 1 ? QStringLiteral("first question") : QStringLiteral("answering");
    case quiz::Phase::Showing: return QStringLiteral("showing");
    case quiz::Phase::Finished: break;
    }
    if (f.question->isVisible())
        return g.state().rang == g.gameLength() + 1 ? QStringLiteral("finished, last found") : QStringLiteral("finished, last missed");
    return f.pays_a_voir->isVisible() ? QStringLiteral("finished, last passed while showing")
                                      : QStringLiteral("finished, last shown");
}

// The state table of the player actions, read back from the board.
QString Storm::broken()
{
    // The checks run in order and the first mismatch returns, so a later check may count on the
    // earlier ones. A visit is counted only when the checks above it have passed.
    if (!openerError_.isEmpty())
        return openerError_;
    TForm1 &f = w_.f();
    // "Toute la classe" stands in for the board: the storm goes back to it, as Esc does.
    if (w_.app->wholeClass().isOpen())
        w_.app->wholeClass().leave();
    if (!f.isVisible())
        return QStringLiteral("the main window closed");
    if (QString b = w_.broken(); !b.isEmpty())
        return b;
    const quiz::Quiz &g = w_.game();
    const int dotsOn = w_.enabledDots();
    const int boardCount = int(g.boardCountries().size());
    const bool today = f.edition() == quiz::Edition::Today;
    // Number 54 belongs to today's edition alone: 54 countries with its dot visible, or 53 with
    // the dot hidden and disabled and its name hidden. Exactly one of the two edition entries must
    // be checked.
    if (boardCount != (today ? 54 : 53) || w_.dot(54)->isVisible() != today || (!today && (w_.dot(54)->isEnabled() || w_.name(54)->isVisible()))
        || f.AfriqueToday->isChecked() != today || f.Afrique1993->isChecked() == today)
        return QStringLiteral("South Sudan's dot, or the checked edition, does not match the edition shown");
    if (today != lastToday_)
        ++visits[today ? QStringLiteral("entered: today's edition") : QStringLiteral("entered: the design's edition")];
    lastToday_ = today;
    const int length = g.gameLength();
    // The dots of the game's region take part; the others are grey and take no click.
    int inGame = 0;
    for (int n : g.boardCountries()) {
        const bool in = g.gameRegion() == quiz::Region::All || quiz::regionOf(n) == g.gameRegion();
        inGame += in;
        // A dot must be grey exactly when it is out of the game: one in the game and grey compares
        // true with true, one out and not grey false with false, and both are errors. Exploring is
        // the exception for enabled dots, since there the whole board answers.
        if (g.inGame(n) != in || (w_.dot(n)->brushColor() == kGrey) == in || (!in && w_.dot(n)->isEnabled() && !f.exploring()))
            return QStringLiteral("dot %1 is grey or enabled outside its place in the region").arg(n);
    }
    for (quiz::Region r : quiz::kRegions)
        if (f.Region1->entry(r)->isChecked() != (r == g.region()))
            return QStringLiteral("the checked region is not the one chosen");
    // The two may differ in one way only: the game covers the whole board while a narrower region
    // is chosen.
    if (g.gameRegion() != g.region() && g.gameRegion() != quiz::Region::All)
        return QStringLiteral("a game of another region than the one chosen");
    if (g.region() != lastRegion_)
        ++visits[QStringLiteral("entered: a region")];
    lastRegion_ = g.region();
    const quiz::QuestionKind kind = f.session().questionKind();
    for (quiz::QuestionKind k : quiz::kQuestionKinds)
        if (f.Questions1->entry(k)->isChecked() != (k == kind))
            return QStringLiteral("the checked questions are not those asked");
    if (kind != lastKind_)
        ++visits[QStringLiteral("entered: questions ") + QString::fromLatin1(quiz::questionKindKey(kind).data())];
    lastKind_ = kind;
    // Exploring: every dot of the board shows its card, nothing can be passed or shown, and the
    // game waits where it stood.
    if (f.exploring() != f.Explorer1->isChecked())
        return QStringLiteral("exploring %1 with its entry %2").arg(f.exploring()).arg(f.Explorer1->isChecked());
    if (f.exploring() && !lastExploring_)
        ++visits[QStringLiteral("entered: exploring")];
    lastExploring_ = f.exploring();
    // This returns before the checks of a running game, so lastState_, popupShown_ and the others
    // below keep their values from before exploring.
    if (f.exploring()) {
        if (dotsOn != boardCount || f.boutonPasse->isEnabled() || f.boutonVoir->isEnabled())
            return QStringLiteral("exploring with %1 dots enabled of %2, pass %3, show %4").arg(dotsOn).arg(boardCount)
                .arg(f.boutonPasse->isEnabled()).arg(f.boutonVoir->isEnabled());
        if (f.card() && f.card()->isVisible())
            ++visits[QStringLiteral("effect: a card shown")];
        return {};
    }
    if (f.card() && f.card()->isVisible())
        return QStringLiteral("a card shows while nobody explores");
    // Dots go on and off together: all those of the game or none. Which of the two is right
    // depends on the state and is checked further down.
    if (dotsOn != 0 && dotsOn != inGame)
        return QStringLiteral("%1 dots enabled").arg(dotsOn);
    for (TLabel *link : {w_.form2->Label2, w_.form2->Label8})
        if (link->fontColour() != kLime && link->fontColour() != kRed)
            return QStringLiteral("link %1 neither lime nor red").arg(link->objectName());

    TForm2 &about = *w_.form2;
    if (about.isVisible() != aboutShown_)
        ++visits[about.isVisible() ? QStringLiteral("entered: About shown") : QStringLiteral("entered: About hidden")];
    aboutShown_ = about.isVisible();
    // The board grows by the band a way of naming needs, and stays whole on the screen.
    const QSize board(669, 547 + (f.answerer() ? f.answerer()->bandHeight() : 0));
    const QScreen *screen = f.screen();
    // The expected place is worked out from the screen in use, so the check does not depend on its
    // size or on the space panels take.
    const QPoint place = toolkit::placeOnScreen(screen->geometry().topLeft() + QPoint(58, 13), board, screen->availableGeometry());
    if (about.geometry() != QRect(245, 146, 369, 244) || f.geometry() != QRect(place, board))
        return QStringLiteral("a window moved or changed size");
    if (const ProgressWindow *progress = f.learning->progressWindow(); progress && progress->isVisible()) {
        if (!progressShown_)
            ++visits[QStringLiteral("entered: progress shown")];
        // The map has to follow the edition too, with 54 or 53 rows.
        if (progress->map->rows().size() != boardCount)
            return QStringLiteral("the progress map shows %1 countries of %2").arg(progress->map->rows().size()).arg(boardCount);
        progressShown_ = true;
    } else {
        progressShown_ = false;
    }
    const bool popup = QApplication::activePopupWidget() != nullptr;
    if (popup && !popupShown_)
        ++visits[QStringLiteral("entered: popup menu")];
    popupShown_ = popup;

    // Keyboard answers: the ring is on the dot that has the focus, only while the entry is on
    // and a country is asked; off, no dot ever takes the focus.
    const bool keyboard = f.Clavier1->isChecked();
    auto *focusDot = qobject_cast<TShape *>(QApplication::focusWidget());
    // A focused shape that stands for no country counts as no dot.
    if (focusDot && !f.countryOf(focusDot))
        focusDot = nullptr;
    const TFocusRing *ring = f.keys()->ring();
    const bool ringShown = ring && ring->isVisible();
    if (f.keys()->isOn() != keyboard)
        return QStringLiteral("the keyboard entry reads %1 but the keys are %2").arg(keyboard).arg(f.keys()->isOn());
    if (focusDot && (!keyboard || g.phase() != quiz::Phase::Asking))
        return QStringLiteral("dot %1 has the focus with the entry %2 in phase %3")
            .arg(focusDot->objectName()).arg(keyboard).arg(int(g.phase()));
    // Ring and focus must come and go together. Once this holds, a visible ring means focusDot is
    // not null, which the next check relies on.
    if (ringShown != (focusDot != nullptr))
        return QStringLiteral("the ring is %1 while %2 has the focus").arg(ringShown ? "shown" : "hidden",
                                                                         focusDot ? qPrintable(focusDot->objectName()) : "no dot");
    // The ring's centre lies 4 right of and 8 below the dot's top left corner: a dot at (100, 200)
    // needs it at (104, 208).
    if (ringShown && ring->geometry().center() != focusDot->geometry().topLeft() + QPoint(4, 8))
        return QStringLiteral("the ring is not around %1").arg(focusDot->objectName());
    if (focusDot)
        ++visits[QStringLiteral("effect: a dot holds the focus")];

    const QString state = stateName();
    if (state != lastState_)
        ++visits[QStringLiteral("entered: ") + state];
    // A game's kind is counted once, on entering its first question, so this must come before
    // lastState_ is updated. Review is asked first, because a review game may also be shorter than
    // its region and would otherwise count as practice.
    if (state == QLatin1String("first question") && lastState_ != state) {
        if (g.gameKind() == quiz::GameKind::Review)
            ++visits[QStringLiteral("entered: a review game")];
        else if (g.gameLength() < int(quiz::regionCountries(g.region(), f.edition()).size()))
            ++visits[QStringLiteral("entered: a practice game")];
        else if (g.gameRegion() != quiz::Region::All)
            ++visits[QStringLiteral("entered: a region's game")];
    }
    lastState_ = state;
    // The score labels show from the first question to the end of the game, and not before.
    const bool started = state != QLatin1String("not started");
    for (QWidget *score : {static_cast<QWidget *>(f.messageerreur), static_cast<QWidget *>(f.Nbrerreur),
                           static_cast<QWidget *>(f.messagereussi), static_cast<QWidget *>(f.Nbrreussi)})
        if (score->isVisible() != started)
            return QStringLiteral("score label %1 shown %2 in state %3").arg(score->objectName()).arg(score->isVisible()).arg(state);
    const QString essai = f.essai->caption();
    const QString count = QString::fromUtf8(quiz::phrases(g.language()).gameCount); // the storm picks languages too
    // Two captions are accepted: the language's own phrase, which leaves the number out while it
    // is 0, and the French one, which always carries it.
    if (essai != count + (g.state().num_essai ? QString::number(g.state().num_essai) : QString())
        && essai != QStringLiteral("essai n° ") + QString::number(g.state().num_essai))
        return QStringLiteral("essai reads '%1' with num_essai %2").arg(essai).arg(g.state().num_essai);

    // Gives an empty text when the condition holds, otherwise a message with the state, the rule
    // and rang.
    auto expect = [&](bool ok, const char *what) {
        return ok ? QString() : QStringLiteral("%1: %2 (rang %3)").arg(state, QLatin1String(what)).arg(g.state().rang);
    };
    QString e;
    if (!started) {
        e = expect((g.state().rang == 0 || g.state().rang == 1) && dotsOn == inGame && !f.boutonPasse->isEnabled()
                       && !f.boutonVoir->isEnabled() && !f.question->isVisible() && !f.Label1->isVisible()
                       && !f.pays_a_voir->isVisible() && w_.shownNames() == boardCount
                       && g.state().nbr_erreurs == 0 && g.state().nbr_reussites == 0,
                   "rang 0 or 1, dots on and white, pass and show off, question hidden, every name shown");
        return e;
    }
    if (f.Nbrerreur->caption() != QString::number(g.state().nbr_erreurs) || f.Nbrreussi->caption() != QString::number(g.state().nbr_reussites))
        return expect(false, "the counters show other numbers than the rules hold");
    // Outside the questions c is 0 and the text empty, so the conditions below test asking before
    // they compare captions.
    const bool asking = g.state().rang >= 1 && g.state().rang <= length;
    const int c = asking ? w_.asked() : 0;
    const QString text = asking ? QString::fromStdString(g.state().pays[std::size_t(c)]) : QString();
    if (state == QLatin1String("first question") || state == QLatin1String("answering")) {
        // Countries 50 and 51 take the plural "Où sont", but only when the questions ask for
        // countries.
        const bool sont = (c == 50 || c == 51) && f.session().questionKind() == quiz::QuestionKind::Countries;
        // Another language's lines are its table's whole; the board must show the one asked.
        const QString line = g.language() == quiz::Language::French ? QString::fromUtf8(sont ? "Où sont " : "Où est ") + text
                                                                    : QString::fromStdString(g.questionLine(c));
        // Where the name is asked, the question asks for it and nothing beside "Voir" gives it.
        const bool naming = f.answerer() && !f.answerer()->dotsAnswer();
        const QStringList naminglines{QCoreApplication::translate("Asker", "Quel est ce pays\u00a0?"),
                                      QCoreApplication::translate("Asker", "Quelle est la capitale de ce pays\u00a0?"),
                                      QCoreApplication::translate("Asker", "Quel est le pays de ce drapeau\u00a0?")};
        // Each question before this one adds at most one error or success, so at rang 5 the two
        // make 4 at most; fewer is fine. At rang 1 both must be 0, and only there is boutonVoir
        // enabled.
        e = expect(asking && dotsOn == inGame && f.boutonPasse->isEnabled() && f.boutonVoir->isEnabled() == (g.state().rang == 1)
                       && f.question->isVisible() && f.Label1->isVisible() == !naming
                       && (naming ? naminglines.contains(f.question->caption()) : f.question->caption() == line)
                       && f.pays_a_voir->isVisible() == !naming && f.pays_a_voir->caption() == text
                       && (g.state().rang > 1 || g.state().nbr_erreurs + g.state().nbr_reussites == 0)
                       && g.state().nbr_erreurs + g.state().nbr_reussites < g.state().rang,
                   "dots on, pass on, show on only at rang 1, question and text of the country asked");
    } else if (state == QLatin1String("showing")) {
        // Showing can only be chosen at rang 1, before anything was found, so the successes are
        // still 0 here, and rang has moved on to 2 or more.
        e = expect(g.state().rang >= 2 && asking && dotsOn == 0 && f.boutonVoir->isEnabled() && !f.question->isVisible() && !f.Label1->isVisible()
                       && f.pays_a_voir->isVisible() && f.pays_a_voir->caption() == text && g.state().nbr_reussites == 0,
                   "dots off, pass and show on, question hidden, text of the country asked");
    } else {
        // A visible question label means the game ended by answering, and then the closing line
        // and the end word must both show. If it is hidden the game ended while showing, and the
        // end word may be missing only when rang is one past the length, 55 for 54 questions.
        // Rejouer1 is enabled only if some country was missed.
        const bool over = f.question->isVisible();
        const quiz::Phrases &say = quiz::phrases(g.language());
        e = expect((g.state().rang == length || g.state().rang == length + 1) && dotsOn == 0 && !f.boutonPasse->isEnabled() && !f.boutonVoir->isEnabled() && f.Label1->isVisible() == (over && !(f.answerer() && !f.answerer()->dotsAnswer()))
                       && (!over || (f.question->caption() == QString::fromUtf8(say.over)
                                     && f.pays_a_voir->isVisible()))
                       && (!f.pays_a_voir->isVisible() || f.pays_a_voir->caption() == QString::fromUtf8(say.end))
                       && (f.pays_a_voir->isVisible() || g.state().rang == length + 1)
                       && f.Rejouer1->isEnabled() == !g.missed().empty(),
                   "dots, pass and show off; the end line and 'Fin', or the show's end");
    }
    return e;
}
