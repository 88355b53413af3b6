// SPDX-License-Identifier: GPL-3.0-or-later
// Moves a frameless window by a left drag on the parts of it that take no click. The compositor
// or the window manager moves it (QWindow::startSystemMove); where none will, as on an X server
// without a window manager, the window follows the pointer itself.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSet>

#include <functional>

class QWidget;
class QWindow;

namespace toolkit {

// Asks the desktop to move a window with the pointer; false when it will not.
using SystemMove = std::function<bool(QWindow *window)>;
// Replaces QWindow::startSystemMove (tests record instead); returns the previous one.
SystemMove setSystemMove(SystemMove move);

class WindowDrag : public QObject {
public:
    // The window's bare surface is a handle from the start.
    explicit WindowDrag(QWidget *window);
    void addHandle(const QWidget *handle);
    // From the move past the drag distance until the release (or the next press, when the
    // desktop took the release).
    bool dragging() const { return state_ == State::Desktop || state_ == State::Following; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { Idle, Pressed, Desktop, Following };
    bool isHandleAt(QPoint windowPos) const;

    QWidget *window_;
    QSet<const QWidget *> handles_;
    State state_ = State::Idle;
    QPoint pressGlobal_, windowAtPress_;
};

} // namespace toolkit
