// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: how it is shown and hidden, its hover colours and its two links.
#include "TImage.h"
#include "harness.h"

#include <QSignalSpy>

using harness::OpenRecorder;
using harness::Windows;

namespace {

const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kAqua(0, 255, 255);

QPoint inside(QWidget *w)
{
    return w->geometry().center();
}

// Counts the paints a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

struct About : Windows {
    TForm2 &a() { return *form2; }
    QWindow *awin() { return form2->windowHandle(); }
    void open()
    {
        press(form1->Button1);
        QVERIFY(form2->isVisible());
        // The offscreen platform does not always activate a window shown again.
        form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form2.get()));
    }
    void move(QWidget *over) { QTest::mouseMove(awin(), over ? inside(over) : QPoint(20, 20)); }
    void aboutKey(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(awin(), k, m); }
    void settle() { QCoreApplication::processEvents(); }
};

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void showAndHide_data();
    void showAndHide();
    void showWhenShownOnlyRaises();
    void keysThatDoNothing();
    void hover_data();
    void hover();
    void heldPressKeepsTheLabel();
    void colourSurvivesHideAndShow();
    void noRepaintWithoutChange();
    void linksUnderlinedAcross_data();
    void linksUnderlinedAcross();
    void links_data();
    void links();
    void pressReleasedOutsideOpensNothing();
};

void TestAbout::layout()
{
    About w;
    TForm2 &a = w.a();
    QVERIFY(!a.isVisible());
    QCOMPARE(a.size(), QSize(369, 244));
    QCOMPARE(a.minimumSize(), a.maximumSize());
    QCOMPARE(a.pos(), QPoint(245, 146));
    QVERIFY(a.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(a.windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(a.windowTitle(), QStringLiteral("Auteur"));
    QCOMPARE(a.palette().color(QPalette::Window), QColor(0, 0, 0x80));

    struct Row {
        TLabel *label;
        QPoint at;
        QColor colour;
        bool link;
    };
    for (const Row &r : {Row{a.Label2, {147, 99}, kLime, true}, Row{a.Label1, {111, 131}, kAqua, false},
                         Row{a.Label7, {97, 99}, kAqua, false}, Row{a.Label8, {192, 131}, kLime, true}}) {
        QCOMPARE(r.label->pos(), r.at);
        QCOMPARE(r.label->fontColour(), r.colour);
        QCOMPARE(r.label->font().underline(), r.link);
        QCOMPARE(r.label->cursor().shape(), r.link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QCOMPARE(r.label->focusPolicy(), r.link ? Qt::TabFocus : Qt::NoFocus); // a link is a Tab stop
    }
    QCOMPARE(a.Label1->caption(), QStringLiteral("Fond de carte :"));
    QCOMPARE(a.Label7->caption(), QStringLiteral("Auteur :"));
    QCOMPARE(a.Label2->caption(), QStringLiteral("l'équipe Quelmar (décembre 2026)"));
    QCOMPARE(a.Label8->caption(), QStringLiteral("Natural Earth"));
    QCOMPARE(a.Button1->text(), QStringLiteral("&Retour"));
    QCOMPARE(a.Button1->geometry(), QRect(147, 202, 75, 25));
    // Children in creation order, which is also their drawing order.
    QCOMPARE(harness::stackingOrder(&a), (QStringList{"Label2", "Label1", "Label7", "Label8", "Button1"}));
}

void TestAbout::showAndHide_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<Qt::Key>("outKey"); // Qt::Key_unknown: a click on "Retour"
    QTest::addColumn<Qt::KeyboardModifiers>("outMods");
    const Qt::KeyboardModifiers none, alt(Qt::AltModifier);
    QTest::newRow("logo, click") << "Logo" << Qt::Key_unknown << none;
    QTest::newRow("A propos, click") << "Button1" << Qt::Key_unknown << none;
    QTest::newRow("A propos, Space") << "Button1" << Qt::Key_Space << none;
    QTest::newRow("logo, Enter") << "Logo" << Qt::Key_Return << none;
    QTest::newRow("A propos, r") << "Button1" << Qt::Key_R << none;
    QTest::newRow("logo, Alt+R") << "Logo" << Qt::Key_R << alt;
}

void TestAbout::showAndHide()
{
    QFETCH(QString, in);
    QFETCH(Qt::Key, outKey);
    QFETCH(Qt::KeyboardModifiers, outMods);
    About w;
    w.press(w.f().findChild<QWidget *>(in));
    QVERIFY(QTest::qWaitForWindowActive(&w.a()));
    QVERIFY(w.a().isVisible());
    QCOMPARE(QApplication::focusWidget(), w.a().Button1);
    QVERIFY(w.f().isVisible());

    // Modeless: the main window still plays while the About window is open.
    w.press(w.f().re_commencer);
    QCOMPARE(int(w.game().state().rang), 1);

    w.a().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.a()));
    if (outKey == Qt::Key_unknown)
        QTest::mouseClick(w.awin(), Qt::LeftButton, {}, inside(w.a().Button1));
    else
        w.aboutKey(outKey, outMods);
    QVERIFY(!w.a().isVisible());
    QVERIFY(w.f().isVisible());
    QVERIFY(Form2 == &w.a()); // hidden, never destroyed
}

void TestAbout::showWhenShownOnlyRaises()
{
    About w;
    w.open();
    w.move(w.a().Label2);
    QCOMPARE(w.a().Label2->fontColour(), kRed);
    w.f().activateWindow(); // the main window comes over it
    QVERIFY(QTest::qWaitForWindowActive(&w.f()));
    w.press(w.f().Logo);
    QVERIFY(QTest::qWaitForWindowActive(&w.a()));
    QCOMPARE(w.a().Label2->fontColour(), kRed); // not reset
    int abouts = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        abouts += qobject_cast<TForm2 *>(top) != nullptr;
    QCOMPARE(abouts, 1);
}

void TestAbout::keysThatDoNothing()
{
    About w;
    OpenRecorder opened;
    w.open();
    for (Qt::Key k : {Qt::Key_Escape, Qt::Key_F1, Qt::Key_C, Qt::Key_F})
        w.aboutKey(k);
    QVERIFY(w.a().isVisible());
    QVERIFY(w.f().isVisible());
    QCOMPARE(int(w.game().state().rang), 0);
    QCOMPARE(opened.calls.size(), 0); // F1 belongs to the main window
}

void TestAbout::hover_data()
{
    QTest::addColumn<QStringList>("moves"); // control names; "surface" for the bare window
    QTest::addColumn<QColor>("label2");
    QTest::addColumn<QColor>("label8");
    QTest::newRow("over the author") << QStringList{"Label2"} << kRed << kLime;
    QTest::newRow("over the map credit") << QStringList{"Label8"} << kLime << kRed;
    QTest::newRow("author, then surface") << QStringList{"Label2", "surface"} << kLime << kLime;
    QTest::newRow("straight from one link to the other") << QStringList{"Label2", "Label8"} << kRed << kRed;
    QTest::newRow("author, then its caption") << QStringList{"Label2", "Label7"} << kRed << kLime;
    QTest::newRow("map credit, then its caption") << QStringList{"Label8", "Label1"} << kLime << kRed;
    QTest::newRow("author, then Retour") << QStringList{"Label2", "Button1"} << kRed << kLime;
    QTest::newRow("both, then surface") << QStringList{"Label2", "Label8", "surface"} << kLime << kLime;
}

void TestAbout::hover()
{
    QFETCH(QStringList, moves);
    About w;
    w.open();
    for (const QString &name : moves)
        w.move(name == QLatin1String("surface") ? nullptr : w.a().findChild<QWidget *>(name));
    QTEST(w.a().Label2->fontColour(), "label2");
    QTEST(w.a().Label8->fontColour(), "label8");
}

void TestAbout::heldPressKeepsTheLabel()
{
    About w;
    OpenRecorder opened;
    w.open();
    w.move(w.a().Label8);
    QTest::mousePress(w.awin(), Qt::LeftButton, {}, inside(w.a().Label8));
    w.move(nullptr); // the held button keeps the moves with the label
    QCOMPARE(w.a().Label8->fontColour(), kRed);
    QTest::mouseRelease(w.awin(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(opened.calls.size(), 0);
    QTest::mouseMove(w.awin(), QPoint(30, 30));
    QCOMPARE(w.a().Label8->fontColour(), kLime);
}

void TestAbout::colourSurvivesHideAndShow()
{
    About w;
    w.open();
    w.move(w.a().Label2);
    w.aboutKey(Qt::Key_R); // hidden from the keyboard while the pointer rests on the link
    QVERIFY(!w.a().isVisible());
    w.open();
    QCOMPARE(w.a().Label2->fontColour(), kRed);
    QCOMPARE(w.a().focusWidget(), w.a().Button1); // the focus the window gets back when active
}

void TestAbout::noRepaintWithoutChange()
{
    About w;
    w.open();
    PaintCounter label2(w.a().Label2), label8(w.a().Label8);
    w.move(w.a().Label2);
    QTRY_VERIFY(label2.paints > 0);
    label2.paints = label8.paints = 0;
    const QPoint at = inside(w.a().Label2);
    for (int i = 0; i < 40; ++i)
        QTest::mouseMove(w.awin(), at + QPoint(i % 5 - 2, 0));
    w.move(nullptr);
    QTRY_VERIFY(label2.paints > 0); // red to lime is a change
    label2.paints = label8.paints = 0;
    for (int i = 0; i < 40; ++i)
        QTest::mouseMove(w.awin(), QPoint(10 + i, 20 + i % 3));
    w.settle();
    QTest::qWait(20);
    QCOMPARE(label2.paints, 0);
    QCOMPARE(label8.paints, 0);
}

void TestAbout::linksUnderlinedAcross_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("hovered");
    for (const char *link : {"Label2", "Label8"})
        for (bool hovered : {false, true})
            QTest::addRow("%s, %s", link, hovered ? "red" : "lime") << QString::fromLatin1(link) << hovered;
}

void TestAbout::linksUnderlinedAcross()
{
    QFETCH(QString, link);
    QFETCH(bool, hovered);
    About w;
    w.open();
    auto *label = w.a().findChild<TLabel *>(link);
    if (hovered)
        w.move(label);
    QCOMPARE(label->fontColour(), hovered ? kRed : kLime);
    QVERIFY2(harness::underlineCover(label) > 0.97, qPrintable(QString::number(harness::underlineCover(label))));
    // A label of plain text has no such row.
    QVERIFY(harness::underlineCover(w.a().Label1) < 0.5);
}

void TestAbout::links_data()
{
    QTest::addColumn<QStringList>("clicks"); // "Label4" is the main window's address
    QTest::addColumn<QStringList>("targets");
    const QString mail = QStringLiteral("mailto:auteur@quelmar.example");
    const QString credit = QStringLiteral("https://www.naturalearthdata.com/");
    const QString maker = QStringLiteral("https://quelmar.example");
    QTest::newRow("author") << QStringList{"Label2"} << QStringList{mail};
    QTest::newRow("map credit") << QStringList{"Label8"} << QStringList{credit};
    QTest::newRow("main address, then map credit") << QStringList{"Label4", "Label8"} << QStringList{maker, credit};
    QTest::newRow("map credit, then main address") << QStringList{"Label8", "Label4"} << QStringList{credit, maker};
    QTest::newRow("all three") << QStringList{"Label8", "Label2", "Label4", "Label8"}
                               << QStringList{credit, mail, maker, credit};
}

void TestAbout::links()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, targets);
    About w;
    OpenRecorder opened;
    w.open();
    for (const QString &name : clicks) {
        if (name == QLatin1String("Label4")) {
            w.click(inside(w.f().Label4));
            continue;
        }
        QWidget *label = w.a().findChild<QWidget *>(name);
        w.move(label);
        QTest::mouseClick(w.awin(), Qt::LeftButton, {}, inside(label));
        QCOMPARE(static_cast<TLabel *>(label)->fontColour(), kRed);
        QVERIFY(w.a().isVisible()); // stays open after a link
    }
    QCOMPARE(opened.calls.size(), targets.size());
    for (qsizetype i = 0; i < targets.size(); ++i) {
        QCOMPARE(opened.calls[i].target, targets[i]);
        QWidget *owner = clicks[i] == QLatin1String("Label4") ? static_cast<QWidget *>(&w.f()) : &w.a();
        QCOMPARE(opened.calls[i].owner, owner);
    }
    if (clicks.contains(QStringLiteral("Label2")))
        QCOMPARE(QString::fromLatin1(adresse_mail), QStringLiteral("mailto:auteur@quelmar.example"));
    // The shared web buffer holds the address opened last, whichever window opened it.
    for (auto it = targets.crbegin(); it != targets.crend(); ++it)
        if (!it->startsWith(QLatin1String("mailto:"))) {
            QCOMPARE(QString::fromLatin1(adresse_web), *it);
            break;
        }
}

void TestAbout::pressReleasedOutsideOpensNothing()
{
    About w;
    OpenRecorder opened;
    w.open();
    QTest::mousePress(w.awin(), Qt::LeftButton, {}, inside(w.a().Label2));
    QTest::mouseRelease(w.awin(), Qt::LeftButton, {}, inside(w.a().Label7));
    QCOMPARE(opened.calls.size(), 0);
    QVERIFY(w.a().isVisible());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
