// SPDX-License-Identifier: GPL-3.0-or-later
// "Toute la classe" as a native Wayland client: under a private headless Weston with a
// 1920 x 1080 output, the class's window fills it with the map drawn at scale 2, as the
// compositor's own screenshot shows. Skipped where Weston or Qt's Wayland plugin is missing.
#include "Unit1.h"
#include "displaycheck.h"
#include "harness.h"
#include "wholeclass.h"
#include "wholeclasswindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Shared by startWeston(), compositorScreen() and main(). The folder holds the socket, the log and
// the screenshots, and being declared before the process it is destroyed after it.
std::unique_ptr<QTemporaryDir> runtime;
std::unique_ptr<QProcess> compositor;
// Empty when the compositor is ready; otherwise the reason the test gives for skipping.
QString whyNoCompositor;

// A private headless Weston, the screenshooter's (--debug), on a socket of its own; empty on success.
QString startWeston()
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")).isEmpty())
        return QStringLiteral("weston is not installed (scripts/install-deps)");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // This changes a copy of the environment, so the plugin check asks about Wayland while the
    // test's own platform is still untouched.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    if (!toolkit::missingDisplayPlugin(env, toolkit::qtPlatformFolders(env)).isEmpty())
        return QStringLiteral("Qt's Wayland plugin is not installed (qt6-wayland)");
    runtime = std::make_unique<QTemporaryDir>();
    if (!runtime->isValid())
        return QStringLiteral("no temporary folder");
    // The runtime directory has to belong to its user alone, mode 0700.
    QFile::setPermissions(runtime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime->path());
    compositor = std::make_unique<QProcess>();
    compositor->setProcessEnvironment(env);
    compositor->setStandardOutputFile(runtime->path() + QStringLiteral("/weston.log"));
    compositor->setStandardErrorFile(runtime->path() + QStringLiteral("/weston.log"));
    compositor->start(weston, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                               QStringLiteral("--width=1920"), QStringLiteral("--height=1080"),
                               QStringLiteral("--socket=quelmar-class"), QStringLiteral("--idle-time=0"),
                               QStringLiteral("--no-config"), QStringLiteral("--debug")});
    if (!compositor->waitForStarted())
        return QStringLiteral("weston did not start");
    // A started process may not be listening yet, so the socket file is the sign of readiness: 100
    // sleeps of 100 ms, about 10 seconds at most.
    for (int i = 0; i < 100 && !QFile::exists(runtime->path() + QStringLiteral("/quelmar-class")); ++i)
        QTest::qSleep(100);
    if (!QFile::exists(runtime->path() + QStringLiteral("/quelmar-class")))
        return QStringLiteral("weston made no socket");
    // Reached only on success, so a failure leaves this process's environment as it was. Qt reads
    // these when the application object is built, which must therefore come later.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    qputenv("WAYLAND_DISPLAY", "quelmar-class");
    qputenv("QT_QPA_PLATFORM", "wayland");
    qunsetenv("DISPLAY");
    return {};
}

// The compositor's screen now, as its screenshooter writes it; null on a failure.
QImage compositorScreen()
{
    const QString shots = runtime->path() + QStringLiteral("/shots");
    // Emptying the folder first means that a picture found afterwards comes from this run.
    QDir(shots).removeRecursively();
    QDir().mkpath(shots);
    QProcess shooter;
    shooter.setWorkingDirectory(shots);
    // No environment is set here: the shooter inherits the socket and runtime folder that
    // startWeston() put into this process.
    shooter.start(QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")), {});
    if (!shooter.waitForFinished(20000) || shooter.exitStatus() != QProcess::NormalExit)
        return {};
    const QStringList made = QDir(shots).entryList({QStringLiteral("*.png")}, QDir::Files);
    return made.isEmpty() ? QImage() : QImage(shots + QLatin1Char('/') + made.first()).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestWaylandClass : public QObject {
    Q_OBJECT
private slots:
    void fillsTheScreenAtScale2();
};

void TestWaylandClass::fillsTheScreenAtScale2()
{
    if (!whyNoCompositor.isEmpty())
        QSKIP(qPrintable(whyNoCompositor));
    harness::freshSettings();
    harness::dataHome();
    Quelmar program;
    TForm1 &form1 = program.window();
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QCOMPARE(form1.screen()->geometry().size(), QSize(1920, 1080));
    form1.PopupMenu1->Classe1->trigger();
    WholeClassWindow *wc = program.wholeClass().window();
    QVERIFY(wc);
    QVERIFY(QTest::qWaitForWindowExposed(wc));
    // The compositor grants full screen asynchronously, so the state and then the size are polled.
    QTRY_VERIFY(wc->windowHandle()->windowStates() & Qt::WindowFullScreen);
    QTRY_COMPARE(wc->geometry(), QRect(0, 0, 1920, 1080));
    // Scale 2 with 8 rows cropped at the top.
    QCOMPARE(wc->fitted(), (wholeclass::Fit{2, 8}));
    // The compositor shows the window's own pixels across the whole screen: the 2x map and the panel.
    const QImage painted = wc->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage screen;
    int same = 0, points = 0;
    // Up to 30 tries, as a frame may reach the compositor late; qWait() keeps events running so
    // the window can still paint.
    for (int attempt = 0; attempt < 30; ++attempt) {
        QTest::qWait(300);
        screen = compositorScreen();
        // A failed or odd-sized shot is passed over. If every one is, both counts stay 0 and the
        // strict comparison below fails.
        if (screen.size() != QSize(1920, 1080))
            continue;
        same = points = 0;
        // The grid has 30 rows of 47 points, 1410 in all; 1410 * 95 / 100 gives 1339, so at least
        // 1340 must match.
        for (int y = 5; y < 1080; y += 37)
            for (int x = 5; x < 1920; x += 41, ++points)
                same += screen.pixel(x, y) == painted.pixel(x, y);
        if (same > points * 95 / 100)
            break;
    }
    if (same <= points * 95 / 100)
        screen.save(QDir::tempPath() + QStringLiteral("/tst_waylandclass-screen.png"));
    QVERIFY2(same > points * 95 / 100, qPrintable(QStringLiteral("%1 of %2 points as painted").arg(same).arg(points)));
    program.wholeClass().leave();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QVERIFY(!wc->isVisible());
}

// Written out instead of QTEST_MAIN because the compositor must be up, and the environment set,
// before QApplication exists.
int main(int argc, char *argv[])
{
    whyNoCompositor = startWeston();
    // Lets QApplication start without a display, so that the test can report its skip.
    if (!whyNoCompositor.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int status = 0;
    {
        // The inner block destroys the application, and its Wayland connection, before the
        // compositor is stopped.
        QApplication app(argc, argv);
        TestWaylandClass test;
        status = QTest::qExec(&test, argc, argv);
    }
    // Null if startWeston() gave up before creating the process; set even when the socket never
    // appeared, so that Weston is stopped too.
    if (compositor) {
        compositor->terminate();
        compositor->waitForFinished(5000);
    }
    return status;
}

#include "tst_waylandclass.moc"
