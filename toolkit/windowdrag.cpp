// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowdrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace toolkit {
namespace {

SystemMove &current()
{
    static SystemMove move = [](QWindow *window) { return window->startSystemMove(); };
    return move;
}

} // namespace

SystemMove setSystemMove(SystemMove move)
{
    SystemMove previous = std::move(current());
    current() = move ? std::move(move) : SystemMove([](QWindow *window) { return window->startSystemMove(); });
    return previous;
}

WindowDrag::WindowDrag(QWidget *window) : QObject(window), window_(window)
{
    // Seen before the window's own filter: a drag's release must reach nothing else.
    qApp->installEventFilter(this);
}

void WindowDrag::addHandle(const QWidget *handle)
{
    handles_.insert(handle);
}

bool WindowDrag::isHandleAt(QPoint windowPos) const
{
    // What takes the mouse there: hidden and mouse-transparent controls let it through.
    if (const QWidget *under = window_->childAt(windowPos))
        return handles_.contains(under);
    return window_->rect().contains(windowPos);
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
        || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    if (!(mouse || key) || !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != window_)
        return false;
    if (key)
        return state_ == State::Following; // the keys wait while the window follows the pointer

    auto *me = static_cast<QMouseEvent *>(event);
    const QPoint global = me->globalPosition().toPoint();
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (state_ == State::Following)
            return true; // another button while the window follows: nothing happens
        // A press after the desktop's move, whose release the desktop kept, is a new start.
        state_ = State::Idle;
        if (me->button() == Qt::LeftButton
            && isHandleAt(static_cast<QWidget *>(watched)->mapTo(window_, me->position().toPoint()))) {
            state_ = State::Pressed;
            pressGlobal_ = global;
            windowAtPress_ = window_->pos();
        }
        return false; // the press itself does what it always did
    case QEvent::MouseMove:
        if (!(me->buttons() & Qt::LeftButton)) {
            state_ = State::Idle; // the desktop kept the release of its move
            return false;
        }
        if (state_ == State::Pressed) {
            if ((global - pressGlobal_).manhattanLength() < QApplication::startDragDistance())
                return false;
            QWindow *handle = window_->windowHandle();
            if (handle && current()(handle))
                state_ = State::Desktop;
            else if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
                state_ = State::Following; // no window manager: the window moves itself
            else
                state_ = State::Idle;
        }
        if (state_ == State::Following)
            window_->move(windowAtPress_ + global - pressGlobal_);
        return dragging();
    case QEvent::MouseButtonRelease:
        if (state_ == State::Pressed)
            state_ = State::Idle; // a press and release without a drag: as before
        if (!dragging())
            return false;
        if (!(me->buttons() & Qt::LeftButton))
            state_ = State::Idle;
        return true; // the release of a drag, or of another button during it, does nothing
    default:
        return false;
    }
}

} // namespace toolkit
