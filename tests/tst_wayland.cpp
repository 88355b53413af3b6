// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a native Wayland client: started under a private headless Weston, it shows its
// map, read back from the compositor's own screenshot. Skipped where Weston or Qt's Wayland
// plugin is not installed.
#include "Unit1.h"
#include "quelmar.h"
#include "TImage.h"
#include "displaycheck.h"
#include "settingsfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs a program to its end, in a folder, with an environment; false on a failure to start or a timeout.
bool runToEnd(const QString &program, const QString &folder, const QProcessEnvironment &env)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessEnvironment(env);
    p.start(program, {});
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit;
}

struct Point {
    QPoint at;
    QRgb colour;
};

// Where the whole of `points` is found in `screen`, the window's top-left corner; null if nowhere.
std::optional<QPoint> find(const QImage &screen, const std::vector<Point> &points, QSize window)
{
    for (int y = 0; y + window.height() <= screen.height(); ++y)
        for (int x = 0; x + window.width() <= screen.width(); ++x) {
            bool all = true;
            for (const Point &p : points)
                if ((screen.pixel(x + p.at.x(), y + p.at.y()) & 0xFFFFFF) != (p.colour & 0xFFFFFF)) {
                    all = false;
                    break;
                }
            if (all)
                return QPoint(x, y);
        }
    return std::nullopt;
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void showsItsMap();
};

void TestWayland::showsItsMap()
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    const QString shooter = QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter"));
    if (weston.isEmpty() || shooter.isEmpty())
        QSKIP("weston is not installed (scripts/install-deps)");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    if (!toolkit::missingDisplayPlugin(env, toolkit::qtPlatformFolders(env)).isEmpty())
        QSKIP("Qt's Wayland plugin is not installed (qt6-wayland)");

    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Both windows from the same settings: none, the design's edition.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    toolkit::SettingsFile::reloadUser();

    // Points of the map that no control covers, as the window paints them.
    Quelmar program;
    TForm1 &form = program.window();
    const QImage painted = form.grab().toImage();
    std::vector<Point> points;
    for (int y = 10; y < 540; y += 23)
        for (int x = 7; x < 660; x += 29)
            if (form.childAt(x, y) == static_cast<QWidget *>(form.Image1) || !form.childAt(x, y))
                points.push_back({{x, y}, painted.pixel(x, y)});
    QVERIFY(points.size() > 300);

    QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("quelmar-test"));

    // The screenshooter answers only a compositor started with --debug.
    QProcess compositor;
    compositor.setProcessEnvironment(env);
    compositor.setStandardOutputFile(home.path() + QStringLiteral("/weston.log"));
    compositor.setStandardErrorFile(home.path() + QStringLiteral("/weston.log"));
    compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                              QStringLiteral("--width=1024"), QStringLiteral("--height=768"),
                              QStringLiteral("--socket=quelmar-test"), QStringLiteral("--idle-time=0"),
                              QStringLiteral("--no-config"), QStringLiteral("--debug")});
    QVERIFY(compositor.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.path() + QStringLiteral("/quelmar-test")), 10000);

    QProcess quelmar;
    quelmar.setProcessEnvironment(env);
    quelmar.setWorkingDirectory(QStringLiteral(QUELMAR_SOURCE_DIR));
    quelmar.start(QStringLiteral(QUELMAR_PROGRAM), {});
    QVERIFY(quelmar.waitForStarted());

    std::optional<QPoint> at;
    QImage screen;
    QElapsedTimer clock;
    clock.start();
    const QString shots = home.path() + QStringLiteral("/shots");
    QVERIFY(QDir().mkpath(shots));
    while (!at && clock.elapsed() < 20000 && quelmar.state() == QProcess::Running) {
        QTest::qWait(300);
        for (const QString &old : QDir(shots).entryList(QDir::Files))
            QFile::remove(shots + QLatin1Char('/') + old);
        QVERIFY2(runToEnd(shooter, shots, env), "weston-screenshooter failed");
        const QStringList made = QDir(shots).entryList({QStringLiteral("*.png")}, QDir::Files);
        if (made.isEmpty())
            continue;
        screen = QImage(shots + QLatin1Char('/') + made.first()).convertToFormat(QImage::Format_RGB32);
        at = find(screen, points, form.size());
    }
    const QByteArray errors = quelmar.readAllStandardError();
    QVERIFY2(quelmar.state() == QProcess::Running, errors.constData());
    if (!at)
        screen.save(QDir::tempPath() + QStringLiteral("/tst_wayland-screen.png"));
    QVERIFY2(at, "the map is not on the compositor's screen (tst_wayland-screen.png in the temporary folder)");
    // A few pixels by name: the sea, and the aqua strip beside the map.
    QCOMPARE(screen.pixel(*at + QPoint(330, 20)) & 0xFFFFFF, 0x00FFFFu);
    QCOMPARE(screen.pixel(*at + QPoint(640, 300)) & 0xFFFFFF, 0x00FFFFu);
    qInfo("the window is at (%d, %d) on Weston's screen", at->x(), at->y());

    quelmar.terminate();
    quelmar.waitForFinished(5000);
    compositor.terminate();
    compositor.waitForFinished(5000);
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
