// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a Qt program with LD_PRELOAD by bench/startup: when the first frame of the first
// window has been painted and handed to the display, prints two figures and ends the program:
//   <milliseconds since QUELMAR_T0> <peak resident memory in KiB> <milliseconds to the window's mapping>
// QUELMAR_T0 is the wall-clock time, in seconds, at which the script started the program.
// The program itself is unchanged: the hook comes in through Qt's start-up routines.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

double nowSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window's repaint starts with the window itself, then its children, then hands the
        // frame to the display; a call queued now runs once all of that has returned.
        // The server has mapped the window when it first reports it exposed.
        if (mappedMs_ < 0 && event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed())
            mappedMs_ = sinceStart();
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            seen_ = true;
            QMetaObject::invokeMethod(this, &FirstFrame::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        std::printf("%.2f %ld %.2f\n", sinceStart(), peakKiB(), mappedMs_);
        std::fflush(stdout);
        _exit(0);
    }
    static double sinceStart() { return (nowSeconds() - qEnvironmentVariable("QUELMAR_T0").toDouble()) * 1000.0; }

    bool seen_ = false;
    double mappedMs_ = -1;
};

void install()
{
    qApp->installEventFilter(new FirstFrame);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
