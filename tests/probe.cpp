// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the real program with LD_PRELOAD by tst_startfiles: once the main window has
// painted its first frame, prints which edition of the map it shows and ends the program.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class Probe : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            seen_ = true;
            QMetaObject::invokeMethod(this, &Probe::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        const char *edition = "none";
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *today = w->findChild<QAction *>(QStringLiteral("AfriqueToday")))
                edition = today->isChecked() ? "today" : "1993-2011";
        std::printf("edition %s\n", edition);
        std::fflush(stdout);
        _exit(0);
    }
    bool seen_ = false;
};

void install()
{
    qApp->installEventFilter(new Probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
