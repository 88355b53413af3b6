// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on today's desktops: the borderless main window moved by a drag on what takes no
// click, the About window over it, and the session check made before Qt starts.
#include "TImage.h"
#include "windowdrag.h"
#include "harness.h"
#include "displaycheck.h"

#include <QFile>
#include <QLibraryInfo>

using namespace harness;

namespace {

// Stands in for the desktop's move: records each request and answers as told.
struct MoveRecorder {
    QList<QWindow *> requests;
    bool accepted = true;
    toolkit::SystemMove previous;

    MoveRecorder()
    {
        previous = toolkit::setSystemMove([this](QWindow *window) {
            requests.append(window);
            return accepted;
        });
    }
    ~MoveRecorder() { toolkit::setSystemMove(previous); }
};

int dragDistance()
{
    return QApplication::startDragDistance();
}

// A left drag in small steps by `by`, in the screen's coordinates: the pointer stays where the
// user's hand is even when the window moves under it.
void drag(Windows &w, QPoint from, QPoint by, bool release = true)
{
    const QPoint start = w.win()->mapToGlobal(from);
    QTest::mousePress(w.win(), Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(w.win(), w.win()->mapFromGlobal(start + by * i / 4));
    if (release)
        QTest::mouseRelease(w.win(), Qt::LeftButton, {}, w.win()->mapFromGlobal(start + by));
}

QPoint past()
{
    return {dragDistance() + 3, 2};
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietPlatform(); }
    void dragHandles_data();
    void dragHandles();
    void clickWithoutDrag();
    void nothingHappensDuringADrag();
    void followsThePointerWithoutWindowManager();
    void aboutBelongsToTheMainWindow();
    void sessionCheck_data();
    void sessionCheck();
    void platformFolders();
};

void TestDesktop::dragHandles_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("moves");
    // The places are checked against what lies there, so a change of layout shows here.
    QTest::newRow("the sea on the map") << "Image1" << QPoint(330, 20) << true;
    QTest::newRow("a country on the map") << "Image1" << QPoint(400, 330) << true;
    QTest::newRow("the aqua strip right of the map") << "" << QPoint(640, 300) << true;
    QTest::newRow("a legend text") << "Label3" << QPoint(100, 400) << true;
    QTest::newRow("a country's name") << "lp1" << QPoint() << true;
    QTest::newRow("the game counter") << "essai" << QPoint(20, 338) << true;
    QTest::newRow("a country dot") << "sp1" << QPoint() << false;
    QTest::newRow("a legend dot") << "Shape1" << QPoint() << false;
    QTest::newRow("the logo") << "Logo" << QPoint(16, 16) << false;
    QTest::newRow("the web address") << "Label4" << QPoint(40, 44) << false;
    QTest::newRow("a button") << "re_commencer" << QPoint(40, 494) << false;
}

void TestDesktop::dragHandles()
{
    QFETCH(QString, part);
    QFETCH(QPoint, at);
    QFETCH(bool, moves);
    Windows w;
    OpenRecorder opener;
    MoveRecorder mover;
    if (at.isNull())
        at = centreOf(w.f().findChild<QWidget *>(part));
    const QWidget *there = w.f().childAt(at);
    QCOMPARE(there ? there->objectName() : QString(), part);

    drag(w, at, past());
    QCOMPARE(mover.requests.size(), moves ? 1 : 0);
    if (moves) {
        QCOMPARE(mover.requests.first(), w.win());
        QVERIFY(opener.calls.isEmpty());
    }
}

void TestDesktop::clickWithoutDrag()
{
    Windows w;
    MoveRecorder mover;
    run(w, "start");
    const GameSnapshot before(w);
    const QPoint sea(330, 20);
    // A click, and a press that moves less than the drag distance, do nothing, as before.
    w.click(sea);
    drag(w, sea, {dragDistance() - 1, 0});
    QVERIFY(mover.requests.isEmpty());
    QVERIFY(GameSnapshot(w) == before);
    // The right button still opens the menu, and a dot still answers.
    w.click(sea, Qt::RightButton);
    QVERIFY(w.f().PopupMenu1->isVisible());
    w.f().PopupMenu1->hide();
    run(w, "right");
    QCOMPARE(w.game().state().nbr_reussites, 1);
}

void TestDesktop::nothingHappensDuringADrag()
{
    Windows w;
    MoveRecorder mover;
    run(w, "start");
    const GameSnapshot before(w);
    const int asked = w.asked();
    // From the sea beside the dot asked to the dot itself, released there; the other buttons
    // pressed over it meanwhile, as the desktop may hand them back during its move.
    const QPoint onDot = dotCentre(asked);
    const QPoint from = onDot + QPoint(0, -30);
    QCOMPARE(w.f().childAt(from), static_cast<QWidget *>(w.f().Image1));
    drag(w, from, onDot - from, false);
    QCOMPARE(mover.requests.size(), 1);
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseRelease(w.win(), b, {}, onDot);
        QVERIFY(!w.f().PopupMenu1->isVisible());
    }
    QTest::mouseRelease(w.win(), Qt::LeftButton, {}, onDot);
    QVERIFY(GameSnapshot(w) == before);
    QCOMPARE(w.dot(asked)->brushColor(), QColor(Qt::white));

    // The drag is over: the next click on the dot answers.
    w.clickDot(asked);
    QCOMPARE(w.game().state().nbr_reussites, 1);
    QCOMPARE(mover.requests.size(), 1);
}

void TestDesktop::followsThePointerWithoutWindowManager()
{
    Windows w;
    MoveRecorder mover;
    mover.accepted = false; // as on an X server without a window manager
    const QPoint start = w.f().pos();
    drag(w, {330, 20}, {40, 25}, false);
    QCOMPARE(mover.requests.size(), 1);
    QCOMPARE(w.f().pos(), start + QPoint(40, 25));
    // Keys wait while the window follows: "c" would start a game.
    w.key(Qt::Key_C);
    QTest::mouseRelease(w.win(), Qt::LeftButton, {}, QPoint(330, 20));
    QCOMPARE(w.f().re_commencer->text(), QStringLiteral("&Commencer"));
    // Released: the pointer moves on alone, the window stays.
    QTest::mouseMove(w.win(), {380, 60});
    QCOMPARE(w.f().pos(), start + QPoint(40, 25));
    w.key(Qt::Key_C);
    QCOMPARE(w.f().re_commencer->text(), QStringLiteral("Re&commencer"));
}

void TestDesktop::aboutBelongsToTheMainWindow()
{
    Windows w;
    w.press(w.f().Button1);
    TForm2 &about = *w.form2;
    QVERIFY(about.isVisible());
    QVERIFY(about.isWindow());
    QCOMPARE(about.windowHandle()->transientParent(), w.win());
    QCOMPARE(about.pos(), QPoint(245, 146)); // where the design puts it
    // Moved with the main window, it opens again over the map; open, it stays where it is.
    about.Button1->click();
    w.f().move(w.f().pos() + QPoint(100, 40));
    w.press(w.f().Button1);
    QCOMPARE(about.pos(), QPoint(345, 186));
    w.f().move(w.f().pos() + QPoint(10, 10));
    w.press(w.f().Button1);
    QCOMPARE(about.pos(), QPoint(345, 186));
}

void TestDesktop::sessionCheck_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<bool>("told");
    const QStringList wayland{"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"};
    QTest::newRow("Wayland, no X, no plugin") << wayland << false << true;
    QTest::newRow("Wayland, no X, the plugin") << wayland << true << false;
    QTest::newRow("Wayland and Xwayland, no plugin") << wayland + QStringList{"DISPLAY=:0"} << false << false;
    QTest::newRow("a Wayland session's type alone") << QStringList{"XDG_SESSION_TYPE=wayland"} << false << true;
    QTest::newRow("X") << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"} << false << false;
    QTest::newRow("empty DISPLAY is none") << wayland + QStringList{"DISPLAY="} << false << true;
    QTest::newRow("no display at all: Qt's own word") << QStringList{} << false << false;
    QTest::newRow("Wayland asked for, with X") << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=:0"} << false << true;
    QTest::newRow("Wayland asked for, the plugin") << QStringList{"QT_QPA_PLATFORM=wayland"} << true << false;
    QTest::newRow("a Wayland plugin by name") << QStringList{"QT_QPA_PLATFORM=Wayland-EGL"} << false << true;
    QTest::newRow("Wayland, then X") << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=:0"} << false << false;
    QTest::newRow("another platform asked for") << wayland + QStringList{"QT_QPA_PLATFORM=offscreen"} << false << false;
}

void TestDesktop::sessionCheck()
{
    QFETCH(QStringList, environment);
    QFETCH(bool, plugin);
    QFETCH(bool, told);
    QProcessEnvironment env;
    for (const QString &line : environment)
        env.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    QTemporaryDir plugins;
    QVERIFY(QDir(plugins.path()).mkdir(QStringLiteral("platforms")));
    const QString platforms = plugins.path() + QStringLiteral("/platforms");
    QVERIFY(QFile(platforms + QStringLiteral("/libqxcb.so")).open(QIODevice::WriteOnly));
    if (plugin)
        QVERIFY(QFile(platforms + QStringLiteral("/libqwayland-generic.so")).open(QIODevice::WriteOnly));

    const QString message = toolkit::missingDisplayPlugin(env, {platforms, plugins.path() + QStringLiteral("/none")});
    QCOMPARE(!message.isEmpty(), told);
    if (told)
        QVERIFY(message.contains(QStringLiteral("install the package\n  qt6-wayland")));
}

void TestDesktop::platformFolders()
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"), QStringLiteral("/opt/a/platforms"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral("/opt/b:/opt/c"));
    const QStringList folders = toolkit::qtPlatformFolders(env);
    QCOMPARE(folders.mid(0, 3), (QStringList{"/opt/a/platforms", "/opt/b/platforms", "/opt/c/platforms"}));
    QCOMPARE(folders.last(), QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
