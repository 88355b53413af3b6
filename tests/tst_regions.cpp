// SPDX-License-Identifier: GPL-3.0-or-later
// The regions of Africa, chosen from the popup menu's "Région" submenu and played through the
// window: each region's game in each edition, its grey dots, the switch from every state, the
// keyboard, and the settings that remember the choice.
#include "harness.h"
#include "regionmenu.h"

#include <QFile>
#include <QRegularExpression>

using harness::Windows;
using harness::run;
using quiz::Edition;
using quiz::Region;

namespace {

const QColor kGrey(0xC0, 0xC0, 0xC0);

// Opens the popup menu with the right button and clicks an entry, in the submenu if need be.
void choose(Windows &w, QAction *entry)
{
    w.click(QPoint(300, 400), Qt::RightButton);
    QMenu *menu = w.f().PopupMenu1;
    QVERIFY(menu->isVisible());
    if (!menu->actions().contains(entry)) {
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(w.f().Region1->menuAction()).center());
        menu = w.f().Region1;
        QTRY_VERIFY(menu->isVisible());
    }
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QVERIFY(!w.f().PopupMenu1->isVisible());
}

void chooseRegion(Windows &w, Region r)
{
    choose(w, w.f().Region1->entry(r));
}

bool inRegion(int n, Region r)
{
    return r == Region::All || quiz::regionOf(n) == r;
}

// The board's first look in a region: no game, every name of the edition shown, the dots of
// the region white and taking clicks, the others grey and letting the mouse through.
void expectFirstLook(Windows &w, Edition e, Region r)
{
    TForm1 &f = w.f();
    QCOMPARE(f.edition(), e);
    QCOMPARE(w.game().region(), r);
    QCOMPARE(w.game().phase(), quiz::Phase::NotStarted);
    QCOMPARE(f.re_commencer->text(), QStringLiteral("&Commencer"));
    QVERIFY(!f.boutonPasse->isEnabled() && !f.boutonVoir->isEnabled() && !f.Rejouer1->isEnabled());
    for (QWidget *hidden : std::initializer_list<QWidget *>{f.question, f.Label1, f.pays_a_voir, f.messageerreur,
                                                            f.Nbrerreur, f.messagereussi, f.Nbrreussi})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    const QImage board = f.grab().toImage();
    for (int n : w.game().boardCountries()) {
        const bool in = inRegion(n, r);
        const QString what = QStringLiteral("dot %1").arg(n);
        QVERIFY2(w.name(n)->isVisible(), qPrintable(what));
        QVERIFY2(w.dot(n)->isEnabled() == in, qPrintable(what));
        QVERIFY2(w.dot(n)->testAttribute(Qt::WA_TransparentForMouseEvents) == !in, qPrintable(what));
        QVERIFY2(w.dot(n)->testAttribute(Qt::WA_SetCursor) == in, qPrintable(what)); // else the pointer beneath
        QCOMPARE(w.dot(n)->brushColor(), in ? QColor(Qt::white) : kGrey);
        // Painted so, where no name covers the dot's centre.
        if (f.childAt(harness::dotCentre(n)) == w.dot(n) || !in)
            if (!w.name(n)->geometry().contains(harness::dotCentre(n)))
                QCOMPARE(board.pixelColor(harness::dotCentre(n)), in ? QColor(Qt::white) : kGrey);
    }
    for (Region each : quiz::kRegions)
        QCOMPARE(f.Region1->entry(each)->isChecked(), each == r);
}

// Any dot outside the region whose centre no name or other dot covers.
int greyDot(Windows &w, Region r)
{
    for (int n : w.game().boardCountries())
        if (!inRegion(n, r) && !w.name(n)->isVisible()) {
            QWidget *beneath = w.f().childAt(harness::dotCentre(n));
            if (!qobject_cast<TShape *>(beneath))
                return n;
        }
    return 0;
}

void writeSettings(const QByteArray &content)
{
    QDir().mkpath(harness::settingsHome() + QStringLiteral("/Quelmar"));
    QFile file(harness::settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void removeSettings()
{
    QDir(harness::settingsHome() + QStringLiteral("/Quelmar")).removeRecursively();
}

// The scripts of the states of a game of this length.
struct State {
    const char *name;
    QString script;
};
std::vector<State> states(int length)
{
    const QString last = QString::number(length - 1), before = QString::number(length - 2);
    return {{"not started", QString()},
            {"not started, a dot clicked", QStringLiteral("dot")},
            {"first question", QStringLiteral("start")},
            {"answering", QStringLiteral("start right wrong")},
            {"showing", QStringLiteral("start show*2")},
            {"finished, last found", QStringLiteral("start pass*%1 right").arg(last)},
            {"finished, last missed", QStringLiteral("start pass*%1 wrong").arg(last)},
            {"finished, last shown", QStringLiteral("start show*%1 show").arg(last)},
            {"finished, last passed while showing", QStringLiteral("start show pass*%1 pass").arg(before)}};
}

const char *editionLabel(Edition e)
{
    return e == Edition::Today ? "today" : "1993";
}

} // namespace

class TestRegions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { harness::quietPlatform(); }
    void init() { removeSettings(); }
    void cleanup() { removeSettings(); }
    void menuCounts();
    void regionGame_data();
    void regionGame();
    void switchFromEveryState_data();
    void switchFromEveryState();
    void choosingTheCurrentOneDoesNothing();
    void practiceKeepsTheRegion();
    void keyboardAlone();
    void settings_data();
    void settings();
};

// Each entry gives its count in the edition shown, and follows the edition.
void TestRegions::menuCounts()
{
    Windows w;
    const auto texts = [&] {
        QStringList t;
        for (QAction *a : w.f().Region1->actions())
            t << a->text();
        return t;
    };
    QCOMPARE(w.f().Region1->title(), QStringLiteral("Région"));
    QCOMPARE(texts(), QStringList({"Toute l'Afrique (53 pays)", "Afrique du Nord (6 pays)", "Afrique de l'Ouest (16 pays)",
                                   "Afrique centrale (9 pays)", "Afrique de l'Est (17 pays)", "Afrique australe (5 pays)"}));
    choose(w, w.f().AfriqueToday);
    QCOMPARE(texts(), QStringList({"Toute l'Afrique (54 pays)", "Afrique du Nord (6 pays)", "Afrique de l'Ouest (16 pays)",
                                   "Afrique centrale (9 pays)", "Afrique de l'Est (18 pays)", "Afrique australe (5 pays)"}));
    // The submenu sits after the editions, in the editions' group.
    const QList<QAction *> menu = w.f().PopupMenu1->actions();
    QCOMPARE(menu.indexOf(w.f().Region1->menuAction()), menu.indexOf(w.f().AfriqueToday) + 1);
}

void TestRegions::regionGame_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<Region>("region");
    for (Edition e : {Edition::Africa1993, Edition::Today})
        for (Region r : quiz::kRegions)
            if (r != Region::All)
                QTest::addRow("%s, %s", editionLabel(e), quiz::regionKey(r).data()) << e << r;
}

// A region's game asks exactly its countries once each, with two errors here, and ends as a
// full game does; a grey dot takes no click in any phase.
void TestRegions::regionGame()
{
    QFETCH(Edition, edition);
    QFETCH(Region, region);
    Windows w;
    if (edition == Edition::Today)
        choose(w, w.f().AfriqueToday);
    chooseRegion(w, region);
    expectFirstLook(w, edition, region);
    const std::vector<int> countries = quiz::regionCountries(region, edition);
    const int length = int(countries.size());

    run(w, QStringLiteral("start"));
    QCOMPARE(w.shownNames(), 0);
    const int grey = greyDot(w, region);
    QVERIFY(grey != 0);
    std::vector<int> asked;
    while (w.game().phase() == quiz::Phase::Asking) {
        asked.push_back(w.asked());
        // The grey dot lets the click through to what lies beneath; nothing changes.
        const harness::GameSnapshot before(w);
        {
            const harness::PressWatcher pressed;
            w.clickDot(grey);
            QVERIFY(pressed.receiver && pressed.receiver != w.dot(grey));
        }
        QVERIFY(harness::GameSnapshot(w) == before);
        QCOMPARE(w.dot(grey)->brushColor(), kGrey);
        run(w, asked.size() == 2 || asked.size() == 4 ? QStringLiteral("wrong") : QStringLiteral("right"));
    }
    std::sort(asked.begin(), asked.end());
    QCOMPARE(asked, countries);
    TForm1 &f = w.f();
    QCOMPARE(f.question->caption(), QStringLiteral("Le jeu est terminé."));
    QCOMPARE(f.pays_a_voir->caption(), QStringLiteral("Fin"));
    QCOMPARE(f.Nbrerreur->caption(), QStringLiteral("2"));
    QCOMPARE(f.Nbrreussi->caption(), QString::number(length - 2));
    QCOMPARE(w.enabledDots(), 0);
    // Outside the region: still grey, names hidden.
    for (int n : w.game().boardCountries())
        if (!inRegion(n, region)) {
            QCOMPARE(w.dot(n)->brushColor(), kGrey);
            QVERIFY(!w.name(n)->isVisible());
        }
    QCOMPARE(w.game().gameRegion(), region);
    // The next game is the region's again, its dots alone taking clicks.
    run(w, QStringLiteral("start"));
    QCOMPARE(w.game().gameCountries(), countries);
    QCOMPARE(w.enabledDots(), length);
}

void TestRegions::switchFromEveryState_data()
{
    QTest::addColumn<Region>("from");
    QTest::addColumn<Region>("to");
    QTest::addColumn<QString>("setup");
    const std::pair<Region, Region> moves[] = {{Region::All, Region::West}, {Region::South, Region::East},
                                               {Region::North, Region::All}};
    for (const auto &[from, to] : moves)
        for (const State &s : states(int(quiz::regionCountries(from, Edition::Africa1993).size())))
            QTest::addRow("%s, %s, to %s", quiz::regionKey(from).data(), s.name, quiz::regionKey(to).data())
                << from << to << s.script;
}

// Choosing a region in any state of a game gives the first look, the game count kept.
void TestRegions::switchFromEveryState()
{
    QFETCH(Region, from);
    QFETCH(Region, to);
    QFETCH(QString, setup);
    Windows w;
    if (from != Region::All)
        chooseRegion(w, from);
    run(w, setup);
    const QString essai = w.f().essai->caption();
    chooseRegion(w, to);
    expectFirstLook(w, Edition::Africa1993, to);
    QCOMPARE(w.f().essai->caption(), essai);
    run(w, QStringLiteral("start"));
    QCOMPARE(w.game().gameLength(), int(quiz::regionCountries(to, Edition::Africa1993).size()));
    QCOMPARE(w.f().Nbrerreur->caption(), QStringLiteral("0"));
    // And an edition chosen keeps the region.
    choose(w, w.f().AfriqueToday);
    expectFirstLook(w, Edition::Today, to);
}

void TestRegions::choosingTheCurrentOneDoesNothing()
{
    Windows w;
    run(w, QStringLiteral("start right wrong"));
    const harness::GameSnapshot before(w);
    chooseRegion(w, Region::All);
    QVERIFY(harness::GameSnapshot(w) == before);
    QVERIFY(w.f().Region1->entry(Region::All)->isChecked());
    QVERIFY(!QFile::exists(harness::settingsFile())); // nothing changed, nothing written
}

// "Rejouer les pays manqués" plays the missed countries of the region's game, still in the
// region; the start button then plays the whole region again.
void TestRegions::practiceKeepsTheRegion()
{
    Windows w;
    chooseRegion(w, Region::South);
    run(w, QStringLiteral("start wrong pass right*3"));
    QCOMPARE(w.game().missed().size(), std::size_t(2));
    choose(w, w.f().Rejouer1);
    QCOMPARE(w.game().gameCountries(), w.game().missed());
    QCOMPARE(w.enabledDots(), 5);
    QCOMPARE(w.dotsOf(kGrey), 48);
    run(w, QStringLiteral("wrong right"));
    QCOMPARE(w.f().question->caption(), QStringLiteral("Le jeu est terminé."));
    QVERIFY(w.f().Region1->entry(Region::South)->isChecked());
    run(w, QStringLiteral("start"));
    QCOMPARE(w.game().gameLength(), 5);
}

// The submenu is reached and chosen from with the keyboard alone.
void TestRegions::keyboardAlone()
{
    Windows w;
    w.key(Qt::Key_Menu);
    QMenu *menu = w.f().PopupMenu1;
    QTRY_VERIFY(menu->isVisible());
    // Down to "Région": past Aide, the practice (disabled, skipped) and the two editions.
    while (menu->activeAction() != w.f().Region1->menuAction())
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Right);
    QTRY_VERIFY(w.f().Region1->isVisible());
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(w.f().Region1, Qt::Key_Down);
    QCOMPARE(w.f().Region1->activeAction(), w.f().Region1->entry(Region::West));
    QTest::keyClick(w.f().Region1, Qt::Key_Return);
    QVERIFY(!menu->isVisible());
    expectFirstLook(w, Edition::Africa1993, Region::West);
    QCOMPARE(w.f().Region1->entry(Region::West)->text(), QStringLiteral("Afrique de l'Ouest (16 pays)"));
}

void TestRegions::settings_data()
{
    QTest::addColumn<QByteArray>("content"); // "none" for no file at all
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<Region>("region");
    QTest::addColumn<bool>("warned");
    const Edition d = Edition::Africa1993, t = Edition::Today;
    QTest::newRow("first run") << QByteArray("none") << d << Region::All << false;
    QTest::newRow("west") << QByteArray("[General]\nregion=west\n") << d << Region::West << false;
    QTest::newRow("east, today") << QByteArray("[General]\nedition=today\nregion=east\n") << t << Region::East << false;
    QTest::newRow("all") << QByteArray("[General]\nregion=all\n") << d << Region::All << false;
    QTest::newRow("only an edition") << QByteArray("[General]\nedition=today\n") << t << Region::All << false;
    QTest::newRow("a region that is none") << QByteArray("[General]\nregion=Atlantis\n") << d << Region::All << true;
    QTest::newRow("in capitals") << QByteArray("[General]\nregion=WEST\n") << d << Region::All << true;
    QTest::newRow("empty") << QByteArray("[General]\nregion=\n") << d << Region::All << true;
    QTest::newRow("a number") << QByteArray("[General]\nregion=2\n") << d << Region::All << true;
    QTest::newRow("quoted") << QByteArray("[General]\nregion=\"west\"\n") << d << Region::All << true;
    QTest::newRow("accented") << QByteArray("[General]\nregion=Afrique de l'Ouest\n") << d << Region::All << true;
}

// The region read at start-up, a garbled one giving the whole continent with a warning; and
// a region chosen is the one of the next run.
void TestRegions::settings()
{
    QFETCH(QByteArray, content);
    QFETCH(Edition, edition);
    QFETCH(Region, region);
    QFETCH(bool, warned);
    if (content != "none")
        writeSettings(content);
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ignoring the region")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^ignoring")));
    {
        Windows w;
        expectFirstLook(w, edition, region);
        run(w, QStringLiteral("start"));
        QCOMPARE(w.game().gameLength(), int(quiz::regionCountries(region, edition).size()));
        chooseRegion(w, region == Region::Middle ? Region::South : Region::Middle);
    }
    Windows next;
    expectFirstLook(next, edition, region == Region::Middle ? Region::South : Region::Middle);
}

QTEST_MAIN(TestRegions)
#include "tst_regions.moc"
