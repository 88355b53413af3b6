// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a real X server (a private Xvfb): the About window names the main window as
// its owner where window managers read it, and opens at its own place. Skipped, saying why,
// where Xvfb or xprop is missing.
#include "TButton.h"
#include "Unit1.h"
#include "Unit2.h"
#include "harness.h"
#include "wholeclass.h"
#include "wholeclasswindow.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

std::unique_ptr<QProcess> xserver;
QString whyNoServer;

// A private Xvfb on the first free display, which it reports itself; empty on success.
QString startXvfb()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return QStringLiteral("Xvfb is not installed (package xvfb)");
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        return QStringLiteral("xprop is not installed (package x11-utils)");
    int fds[2];
    if (pipe(fds) != 0)
        return QStringLiteral("no pipe");
    xserver = std::make_unique<QProcess>();
    xserver->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The pipe's writing end is inherited: Xvfb writes its display number there once it listens.
    xserver->start(xvfb, {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")});
    ::close(fds[1]);
    QByteArray display;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        display += c;
    ::close(fds[0]);
    if (display.isEmpty()) {
        xserver.reset();
        return QStringLiteral("Xvfb did not start");
    }
    qputenv("DISPLAY", ":" + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    // No session bus comes with the private server: without one, Qt on xcb makes libdbus try to
    // launch a bus, and libdbus keeps what that failure allocated (the sanitizer's run reports it).
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return {};
}

// The window an X window names as its owner; 0 when it names none.
WId transientFor(WId window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_TRANSIENT_FOR")});
    if (!xprop.waitForFinished(10000))
        return 0;
    const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("window id # (0x[0-9a-fA-F]+)")).match(out);
    return m.hasMatch() ? WId(m.captured(1).toULongLong(nullptr, 16)) : 0;
}

} // namespace

class TestX11 : public QObject {
    Q_OBJECT
private slots:
    void aboutIsOwnedByTheMainWindow();
    void wholeClassFillsTheScreen();
};

void TestX11::aboutIsOwnedByTheMainWindow()
{
    if (!whyNoServer.isEmpty())
        QSKIP(qPrintable(whyNoServer));
    harness::freshSettings();
    harness::dataHome();
    // As start-up makes them: the About window before the main one has a native window.
    Quelmar program;
    TForm1 &form1 = program.window();
    TForm2 &form2 = program.about();
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QTest::mouseClick(form1.windowHandle(), Qt::LeftButton, {}, form1.Button1->geometry().center());
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    QCOMPARE(form2.windowHandle()->transientParent(), form1.windowHandle());
    QTRY_COMPARE(transientFor(form2.winId()), form1.winId());
    QCOMPARE(form2.pos(), form1.pos() + QPoint(245 - 58, 146 - 13)); // its place over the map
}

// "Toute la classe" full screen on the X server's screen, and Esc back to the board.
void TestX11::wholeClassFillsTheScreen()
{
    if (!whyNoServer.isEmpty())
        QSKIP(qPrintable(whyNoServer));
    harness::freshSettings();
    harness::dataHome();
    Quelmar program;
    TForm1 &form1 = program.window();
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    form1.PopupMenu1->Classe1->trigger();
    WholeClassWindow *wc = program.wholeClass().window();
    QVERIFY(wc);
    QVERIFY(QTest::qWaitForWindowExposed(wc));
    QVERIFY(wc->windowHandle()->windowStates() & Qt::WindowFullScreen);
    QTRY_COMPARE(wc->geometry(), form1.screen()->geometry());
    QVERIFY(!form1.isVisible());
    program.wholeClass().leave();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QVERIFY(!wc->isVisible());
}

int main(int argc, char *argv[])
{
    whyNoServer = startXvfb();
    if (!whyNoServer.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int status = 0;
    {
        QApplication app(argc, argv);
        TestX11 test;
        status = QTest::qExec(&test, argc, argv);
    }
    if (xserver) {
        xserver->terminate();
        xserver->waitForFinished(5000);
    }
    return status;
}

#include "tst_x11.moc"
