// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, read through Qt's accessibility layer without D-Bus: the roles
// and names of the windows, labels, dots, buttons and links in every phase of a game, that no
// object shown names a country the board hides, and that a new question is announced.
#include "harness.h"
#include "TImage.h"
#include "dotnavigator.h"
#include "TNotice.h"
#include "announcer.h"
#include "regionmenu.h"
#include "settings.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>

// Qt's own switch for "a screen reader listens", as its tests use it: no D-Bus here.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using harness::Windows;

namespace {

// The events the program sends, kept with the name and text of their object at that moment.
struct Heard {
    QAccessible::Event type;
    QObject *object;
    QString name;
    QString inserted;
};
QList<Heard> heard;

void listen(QAccessibleEvent *event)
{
    Heard h{event->type(), event->object(), {}, {}};
    if (QAccessibleInterface *iface = event->accessibleInterface())
        h.name = iface->text(QAccessible::Name);
    if (event->type() == QAccessible::TextUpdated)
        h.inserted = static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
    heard.append(h);
}

QAccessibleInterface *of(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return iface;
}

QString nameOf(QObject *o) { return of(o)->text(QAccessible::Name); }

// What an unanswered dot may say: where it lies.
const QStringList kPlaces{"Point, nord-ouest", "Point, nord", "Point, nord-est", "Point, ouest", "Point, centre",
                          "Point, est", "Point, sud-ouest", "Point, sud", "Point, sud-est"};

QStringList actionsOf(QObject *o)
{
    QAccessibleActionInterface *a = of(o)->actionInterface();
    return a ? a->actionNames() : QStringList();
}

void press(QObject *o)
{
    of(o)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Every object of a window's tree that a screen reader would find on screen, with all it says.
void showing(QAccessibleInterface *iface, QList<QPair<QAccessibleInterface *, QString>> &out)
{
    if (iface->state().invisible)
        return;
    QString said = iface->text(QAccessible::Name) + QLatin1Char('\n') + iface->text(QAccessible::Description)
                   + QLatin1Char('\n') + iface->text(QAccessible::Value) + QLatin1Char('\n') + iface->text(QAccessible::Help);
    if (QAccessibleTextInterface *t = iface->textInterface())
        said += QLatin1Char('\n') + t->text(0, t->characterCount());
    out.append({iface, said});
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface *child = iface->child(i))
            showing(child, out);
}

} // namespace

class TestAccessible : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        harness::quietPlatform();
        QAccessible::installUpdateHandler(listen);
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
    }
    void init() { heard.clear(); }

    void windowsAndControls();
    void dotsInEveryPhase_data();
    void dotsInEveryPhase();
    void questionAnnounced();
    void gameSpoken();
    void menuEntries();
    void links();
};

// The windows, the labels, the buttons with their letters, the pictures and the counters.
void TestAccessible::windowsAndControls()
{
    Windows w;
    TForm1 &f = w.f();
    QCOMPARE(of(&f)->role(), QAccessible::Window);
    QCOMPARE(nameOf(&f), QStringLiteral("Quelmar"));
    QCOMPARE(of(w.form2.get())->role(), QAccessible::Window);
    QCOMPARE(nameOf(w.form2.get()), QStringLiteral("Auteur"));

    for (TLabel *l : f.findChildren<TLabel *>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface *iface = of(l);
        QCOMPARE(iface->role(), l == f.Label4 ? QAccessible::Link : QAccessible::StaticText);
        // Shown, its caption; hidden, nothing (the names the map hides among them).
        const QString caption = l->isHidden() ? QString() : l->caption();
        QCOMPARE(iface->text(QAccessible::Name), QString(caption).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified());
        QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), caption);
    }
    QCOMPARE(of(f.Nbrerreur)->text(QAccessible::Description), QStringLiteral("Nombre d'erreurs :"));
    QCOMPARE(of(f.Nbrreussi)->text(QAccessible::Description), QStringLiteral("Nombre de bonnes réponses :"));

    const QList<QPair<TButton *, QStringList>> buttons{
        {f.re_commencer, {"Commencer", "Alt+C"}}, {f.boutonPasse, {"Je passe", "Alt+P"}},
        {f.boutonVoir, {"Voir ---->", "Alt+V"}}, {f.BitBtn1, {"Fermer", "Alt+F"}},
        {f.Button1, {"À propos...", ""}}, {w.form2->Button1, {"Retour", "Alt+R"}}};
    for (const auto &[button, said] : buttons) {
        QAccessibleInterface *iface = of(button);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), said[0]);
        QCOMPARE(iface->text(QAccessible::Accelerator), said[1]);
        QAccessibleActionInterface *a = iface->actionInterface();
        QCOMPARE(a->actionNames().value(0), QAccessibleActionInterface::pressAction());
        QCOMPARE(a->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 said[1].isEmpty() ? QStringList() : QStringList{said[1]});
    }
    QVERIFY(of(f.boutonPasse)->state().disabled);
    QVERIFY(of(f.re_commencer)->state().focused);

    // Pressing through the screen reader is pressing the button; a disabled one does nothing.
    press(f.boutonVoir);
    QCOMPARE(w.game().phase(), quiz::Phase::NotStarted);
    press(f.re_commencer);
    press(f.boutonVoir);
    QCOMPARE(w.game().state().nbr_erreurs, 1);
    press(f.re_commencer);
    QCOMPARE(w.game().phase(), quiz::Phase::Asking);
    QCOMPARE(w.game().state().nbr_erreurs, 0);
    QCOMPARE(nameOf(f.re_commencer), QStringLiteral("Recommencer"));
    // The names hidden by the start say nothing any more, and say so.
    QVERIFY(nameOf(w.name(1)).isEmpty());
    QVERIFY(nameOf(f.question).startsWith(QStringLiteral("Où ")));
    QVERIFY(std::any_of(heard.begin(), heard.end(), [&](const Heard &h) {
        return h.object == w.name(1) && h.type == QAccessible::NameChanged && h.name.isEmpty();
    }));

    QCOMPARE(of(f.Image1)->role(), QAccessible::Graphic);
    QCOMPARE(nameOf(f.Image1), QStringLiteral("Carte de l'Afrique"));
    QCOMPARE(actionsOf(f.Image1).count(QAccessibleActionInterface::pressAction()), 0);
    QCOMPARE(actionsOf(f.Logo).value(0), QAccessibleActionInterface::pressAction());
    press(f.Logo);
    QVERIFY(w.form2->isVisible());
    for (TShape *legend : {f.Shape1, f.Shape3, f.Shape4}) {
        QCOMPARE(of(legend)->role(), QAccessible::Graphic);
        QVERIFY(nameOf(legend).startsWith(QLatin1String("Point ")));
    }
    // The keyboard's entry is a checkable item of the menu, by its words.
    QCOMPARE(f.Clavier1->text(), QStringLiteral("Répondre au clavier"));
}

void TestAccessible::dotsInEveryPhase_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<quiz::Edition>("edition");
    QTest::newRow("not started") << "" << quiz::Edition::Africa1993;
    QTest::newRow("first question") << "start" << quiz::Edition::Africa1993;
    QTest::newRow("answering") << "start right wrong pass right wrong" << quiz::Edition::Africa1993;
    QTest::newRow("showing") << "start show show show" << quiz::Edition::Africa1993;
    QTest::newRow("finished") << "start right wrong pass*50 right" << quiz::Edition::Africa1993;
    QTest::newRow("today, answering") << "start wrong right wrong" << quiz::Edition::Today;
    QTest::newRow("a region, answering") << "region start right wrong" << quiz::Edition::Africa1993;
}

// Each dot is a button whose name tells its country only once the board shows it; nothing on
// screen names a country whose name is hidden, but for the question.
void TestAccessible::dotsInEveryPhase()
{
    QFETCH(QString, script);
    QFETCH(quiz::Edition, edition);
    Windows w;
    w.f().session().setEdition(edition);
    if (script.startsWith(QLatin1String("region "))) {
        w.f().Region1->entry(quiz::Region::West)->trigger(); // the others grey, out of play
        script.remove(0, 7);
    }
    harness::run(w, script);
    const quiz::Quiz &g = w.game();
    const QColor lime(0, 255, 0);
    QStringList hidden;
    for (int n : g.boardCountries()) {
        TShape *dot = w.dot(n);
        QAccessibleInterface *iface = of(dot);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
        QCOMPARE(iface->state().disabled, !dot->isEnabled());
        const QString caption = w.name(n)->caption().replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
        QString expected;
        if (dot->brushColor() == lime)
            expected = caption + QStringLiteral(", bonne réponse");
        else if (dot->brushColor() == Qt::red)
            expected = caption + QStringLiteral(", réponse donnée par l'ordinateur");
        else if (w.name(n)->isVisible())
            expected = caption;
        if (expected.isEmpty()) // where it lies on the map, and nothing of its country
            QVERIFY2(kPlaces.contains(iface->text(QAccessible::Name)), qPrintable(iface->text(QAccessible::Name)));
        else
            QCOMPARE(iface->text(QAccessible::Name), expected);
        // Nothing of the country in the description; a grey dot says it is out of play.
        QCOMPARE(iface->text(QAccessible::Description),
                 dot->isEnabled() || g.phase() != quiz::Phase::Asking ? QString() : QStringLiteral("Hors de la région"));
        // A country found is the player's: its dot names it, though its label stays hidden.
        if (!w.name(n)->isVisible() && dot->brushColor() != lime)
            hidden << caption << QString::fromStdString(g.state().pays[std::size_t(n)]);
    }
    // A hidden name: on no object shown, the question line and the country's text beside
    // "Voir" (which the board shows as well) apart.
    QList<QPair<QAccessibleInterface *, QString>> objects;
    showing(of(&w.f()), objects);
    QVERIFY(objects.size() > 60);
    for (const auto &[iface, said] : objects) {
        // The news repeats the question.
        if (iface->object() == w.f().question || iface->object() == w.f().pays_a_voir
            || iface->role() == QAccessible::Notification)
            continue;
        for (const QString &line : said.split(QLatin1Char('\n')))
            for (const QString &name : hidden)
                QVERIFY2(line != name && !line.startsWith(name + QLatin1Char(',')) && !line.contains(name + QLatin1String(" ?")),
                         qPrintable(QStringLiteral("%1 says \"%2\"").arg(iface->object()->objectName(), line)));
    }
}

// The question line, its text and its name, is announced when it changes.
void TestAccessible::questionAnnounced()
{
    Windows w;
    TForm1 &f = w.f();
    auto announced = [&](const QString &text) {
        bool name = false, inserted = false;
        for (const Heard &h : heard) {
            if (h.object != f.question)
                continue;
            name |= h.type == QAccessible::NameChanged && h.name == text;
            inserted |= h.type == QAccessible::TextUpdated && h.inserted == text;
        }
        return name && inserted;
    };
    w.press(f.re_commencer);
    QVERIFY(announced(f.question->caption()));
    QVERIFY(f.question->caption().startsWith(QStringLiteral("Où ")));
    for (const char *step : {"right", "wrong", "pass"}) {
        heard.clear();
        harness::run(w, QString::fromLatin1(step));
        QVERIFY2(announced(f.question->caption()), step);
    }
    // The counters too.
    heard.clear();
    harness::run(w, QStringLiteral("right"));
    QVERIFY(std::any_of(heard.begin(), heard.end(), [&](const Heard &h) {
        return h.object == f.Nbrreussi && h.type == QAccessible::NameChanged && h.name == QLatin1String("2");
    }));
    // A dot's own name changes are told: the one just found.
    heard.clear();
    const int c = w.asked();
    press(w.dot(c));
    QCOMPARE(w.game().state().nbr_reussites, 3);
    QVERIFY(std::any_of(heard.begin(), heard.end(), [&](const Heard &h) {
        return h.object == w.dot(c) && h.type == QAccessible::NameChanged && h.name.endsWith(QStringLiteral(", bonne réponse"));
    }));
}

// The news of each move, said once by the notice when the move is complete: the question, the
// result of an answer, what "Voir" shows, the end with the score; F2 says the score again.
void TestAccessible::gameSpoken()
{
    Windows w;
    TForm1 &f = w.f();
    const quiz::Quiz &g = w.game();
    QObject *notice = f.announcer->notice()->findChild<TNoticeText *>();
    QVERIFY(notice);
    QCOMPARE(of(notice)->role(), QAccessible::Notification);
    QCOMPARE(of(f.announcer->notice())->role(), QAccessible::StatusBar);
    QVERIFY(f.announcer->notice()->geometry().isEmpty()); // nothing shows on the board
    auto question = [&] { return QString::fromStdString(g.questionLine(w.asked())); };
    auto text = [&](int n) { return QString::fromStdString(g.state().pays[std::size_t(n)]).chopped(2); };
    // What the notice said after a step: each step shows it once, with the whole news.
    auto shownSince = [&] {
        QStringList shown;
        for (const Heard &h : heard)
            if (h.object == notice && h.type == QAccessible::ObjectShow)
                shown << h.name;
        return shown.join(QStringLiteral(" || "));
    };
    auto said = [&](const QString &step) {
        heard.clear();
        harness::run(w, step);
        (void)QTest::qWaitFor([&] { return !shownSince().isEmpty(); }, 3000);
        QTest::qWait(20);
        return shownSince();
    };
    auto score = [&] {
        return QStringLiteral("Nombre d'erreurs : %1. Nombre de bonnes réponses : %2.").arg(g.state().nbr_erreurs).arg(g.state().nbr_reussites);
    };

    QString news = said(QStringLiteral("start"));
    QCOMPARE(news, question());
    news = said(QStringLiteral("right"));
    QCOMPARE(news, QStringLiteral("Bonne réponse. ") + question());
    int c = w.asked();
    news = said(QStringLiteral("wrong"));
    QCOMPARE(news, QStringLiteral("Non : c'était ") + text(c) + QStringLiteral(". ") + question());
    news = said(QStringLiteral("pass"));
    QCOMPARE(news, question());
    auto scoreKey = [&] {
        heard.clear();
        QTest::keyClick(w.win(), Qt::Key_F2);
        return shownSince();
    };
    news = scoreKey();
    QCOMPARE(news, question() + QLatin1Char(' ') + score());
    QCOMPARE(score(), QStringLiteral("Nombre d'erreurs : 1. Nombre de bonnes réponses : 1."));
    // F2 is the window's, whichever control has the focus.
    QCOMPARE(f.Score1->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(f.Score1->shortcutContext(), Qt::WindowShortcut);

    // The end, with the score.
    w.press(f.re_commencer);
    said(QStringLiteral("pass*%1 right").arg(g.gameLength() - 1));
    // The end waits for the flood of every dot disabled to pass.
    QTRY_VERIFY2(shownSince().endsWith(QStringLiteral(
                     " || Bonne réponse. Le jeu est terminé. Nombre d'erreurs : 0. Nombre de bonnes réponses : 1.")),
                 qPrintable(shownSince()));
    news = scoreKey();
    QCOMPARE(news, QStringLiteral("Le jeu est terminé. ") + score());

    // "Voir": the country shown, and the next one it would show.
    w.press(f.re_commencer);
    c = w.asked();
    const QString shown = said(QStringLiteral("show"));
    QCOMPARE(shown, QStringLiteral("Voici ") + text(c) + QStringLiteral(". Suivant : ") + text(w.asked()) + QLatin1Char('.'));
}

// Entries of the menus: a check mark says whether it is set either way, a choice among several
// is a radio button, a submenu says it is one, and each entry sits where its menu says.
void TestAccessible::menuEntries()
{
    Windows w;
    TForm1 &f = w.f();
    f.PopupMenu1->popup(f.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(f.PopupMenu1));
    QAccessibleInterface *menu = of(f.PopupMenu1);
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QCOMPARE(menu->childCount(), int(f.PopupMenu1->actions().size()));
    for (int i = 0; i < menu->childCount(); ++i)
        QCOMPARE(menu->indexOfChild(menu->child(i)), i);

    QAccessibleInterface *keys = of(f.Clavier1);
    QCOMPARE(keys->role(), QAccessible::CheckBox);
    QCOMPARE(keys->parent()->object(), f.PopupMenu1);
    QVERIFY(keys->state().checkable);
    QCOMPARE(keys->state().checked, f.Clavier1->isChecked());
    keys->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(f.Clavier1->isChecked());
    QVERIFY(keys->state().checked);
    QVERIFY(f.keys()->isOn());

    QCOMPARE(of(f.Afrique1993)->role(), QAccessible::RadioButton);
    QVERIFY(of(f.Afrique1993)->state().checked);
    QVERIFY(!of(f.AfriqueToday)->state().checked);
    QCOMPARE(of(f.Aide1)->role(), QAccessible::MenuItem);
    QCOMPARE(of(f.Aide1)->text(QAccessible::Accelerator), QStringLiteral("F1"));
    QCOMPARE(of(f.Score1)->text(QAccessible::Accelerator), QStringLiteral("F2"));
    QVERIFY(of(f.Rejouer1)->state().disabled);

    QAccessibleInterface *region = of(f.Region1->menuAction());
    QCOMPARE(region->role(), QAccessible::MenuItem);
    QCOMPARE(region->text(QAccessible::Name), QStringLiteral("Région, sous-menu"));
    QCOMPARE(region->childCount(), 1);
    QCOMPARE(region->child(0)->object(), f.Region1);
    QCOMPARE(of(f.Region1->entry(quiz::Region::West))->role(), QAccessible::RadioButton);
    QCOMPARE(of(f.Region1->entry(quiz::Region::West))->parent()->object(), f.Region1);
    QCOMPARE(of(f.Region1)->role(), QAccessible::PopupMenu);

    // Its opening is said, by the notice.
    f.PopupMenu1->hide();
    heard.clear();
    f.PopupMenu1->popup(f.mapToGlobal(QPoint(0, 0)));
    QVERIFY(std::any_of(heard.begin(), heard.end(), [&](const Heard &h) {
        return h.type == QAccessible::ObjectShow && h.name == QLatin1String("Menu");
    }));
    f.PopupMenu1->hide();
}

// The three links are links, and following one does what its click does.
void TestAccessible::links()
{
    Windows w;
    harness::OpenRecorder opened;
    TForm2 &about = *w.form2;
    for (TLabel *link : {w.f().Label4, about.Label2, about.Label8}) {
        QCOMPARE(of(link)->role(), QAccessible::Link);
        QVERIFY(of(link)->state().linked);
        press(link);
    }
    QCOMPARE(opened.calls.size(), 3);
    QCOMPARE(opened.calls[1].owner, static_cast<QWidget *>(&about));
    QVERIFY(opened.calls[1].target.startsWith(QLatin1String("mailto:")));
    QCOMPARE(opened.calls[2].target, QString::fromUtf8(settings::kMapCreditAddress));
    for (TLabel *plain : {about.Label1, about.Label7})
        QCOMPARE(of(plain)->role(), QAccessible::StaticText);

    // From the keyboard: Tab reaches each after the buttons, Enter or Space opens it.
    TForm1 &f = w.f();
    f.activateWindow();
    f.Button1->setFocus();
    QTest::keyClick(f.Button1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.Label4));
    QVERIFY(of(f.Label4)->state().focused);
    QTest::keyClick(f.Label4, Qt::Key_Return);
    QCOMPARE(opened.calls.size(), 4);
    QCOMPARE(opened.calls[3].target, QString::fromUtf8(settings::kWebAddress));
    about.showAbout();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(about.focusWidget(), static_cast<QWidget *>(about.Button1));
    QTest::keyClick(about.Button1, Qt::Key_Tab);
    QCOMPARE(about.focusWidget(), static_cast<QWidget *>(about.Label2));
    QTest::keyClick(about.Label2, Qt::Key_Tab);
    QCOMPARE(about.focusWidget(), static_cast<QWidget *>(about.Label8));
    QTest::keyClick(about.Label8, Qt::Key_Space);
    QCOMPARE(opened.calls.size(), 5);
    QCOMPARE(opened.calls[4].target, QString::fromUtf8(settings::kMapCreditAddress));
    QTest::keyClick(about.Label8, Qt::Key_Tab);
    QCOMPARE(about.focusWidget(), static_cast<QWidget *>(about.Button1));
    // "Retour" hands the focus back to the main window.
    QTest::keyClick(about.Button1, Qt::Key_Return);
    QVERIFY(!about.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&f));
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
