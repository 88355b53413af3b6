// SPDX-License-Identifier: GPL-3.0-or-later
// What a window paints, and how many QObjects come into being, for the budgets and benchmarks.
#pragma once

#include <QApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <execinfo.h>
#include <mutex>
#include <vector>

// Exported by QtCore for debugging tools; declared in its private headers only.
extern quintptr Q_DECL_IMPORT qtHookData[];

namespace bench {

// Every paint event of a window and its children, as a region in the window's coordinates.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget *window) : window_(window) { qApp->installEventFilter(this); }

    void clear()
    {
        painted_ = {};
        events_ = 0;
        byWidget_.clear();
    }
    QRegion painted() const { return painted_; }
    int events() const { return events_; }
    // The region one widget painted, in its own coordinates.
    QRegion paintedBy(const QWidget *w) const
    {
        QRegion r;
        for (const auto &[widget, region] : byWidget_)
            if (widget == w)
                r += region;
        return r;
    }
    static qint64 area(const QRegion &r)
    {
        qint64 a = 0;
        for (const QRect &rect : r) // the rectangles of a region do not overlap
            a += qint64(rect.width()) * rect.height();
        return a;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->window() == window_) {
                const QRegion r = static_cast<QPaintEvent *>(event)->region();
                painted_ += r.translated(w->mapTo(window_, QPoint(0, 0)));
                byWidget_.push_back({w, r});
                ++events_;
            }
        }
        return false;
    }

private:
    QWidget *window_;
    QRegion painted_;
    int events_ = 0;
    std::vector<std::pair<const QWidget *, QRegion>> byWidget_;
};

// Counts the QObjects constructed on the GUI thread while it lives, through Qt's own hook for
// debugging tools. Not counted: what other threads make, and the threads that Qt's painting
// starts in its thread pool to fill large areas (made and expired as the machine's load goes).
// Each object is kept with where it was made, so that a failure can say what it was.
class ObjectCounter {
public:
    ObjectCounter()
    {
        previous_ = qtHookData[kAddQObject];
        counter_ = this;
        qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&added);
    }
    ~ObjectCounter()
    {
        qtHookData[kAddQObject] = previous_;
        counter_ = nullptr;
    }
    ObjectCounter(const ObjectCounter &) = delete;
    ObjectCounter &operator=(const ObjectCounter &) = delete;

    int created() const
    {
        std::lock_guard lock(mutex_);
        return int(std::count_if(made_.begin(), made_.end(), [](const Made &m) { return m.counted; }));
    }
    // One entry per object made, counted or not: its class if it still lives, and its makers.
    QString describe() const
    {
        std::lock_guard lock(mutex_);
        QStringList lines;
        for (const Made &m : made_) {
            QString line = m.object ? QString::fromLatin1(m.object->metaObject()->className()) + QLatin1String(" \"")
                                          + m.object->objectName() + QLatin1Char('"')
                                    : QStringLiteral("(gone)");
            line += m.counted ? QStringLiteral(", counted, made by:") : QStringLiteral(", not counted, made by:");
            for (const QString &frame : m.stack)
                line += QLatin1String("\n    ") + frame;
            lines << line;
        }
        return lines.join(QLatin1Char('\n'));
    }

private:
    // Index of the add-object callback in qtHookData (QtCore's private qhooks_p.h).
    static constexpr int kAddQObject = 3;
    struct Made {
        QPointer<QObject> object;
        bool counted;
        QStringList stack;
    };
    static void added(QObject *o)
    {
        if (!counter_)
            return;
        void *frames[24];
        const int depth = backtrace(frames, 24);
        Made m{o, QThread::currentThread() == QCoreApplication::instance()->thread(), {}};
        if (char **symbols = backtrace_symbols(frames, depth)) {
            for (int i = 0; i < depth; ++i)
                m.stack << QString::fromLocal8Bit(symbols[i]);
            free(symbols);
        }
        if (m.stack.filter(QLatin1String("QThreadPoolPrivate11startThread")).size())
            m.counted = false;
        {
            std::lock_guard lock(counter_->mutex_);
            counter_->made_.push_back(std::move(m));
        }
        if (counter_->previous_)
            reinterpret_cast<void (*)(QObject *)>(counter_->previous_)(o);
    }
    static inline ObjectCounter *counter_ = nullptr;
    quintptr previous_ = 0;
    mutable std::mutex mutex_;
    std::vector<Made> made_;
};

} // namespace bench
