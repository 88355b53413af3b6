// SPDX-License-Identifier: GPL-3.0-or-later
// A click is a left-button press and release both inside the widget.
#pragma once

#include <QMouseEvent>
#include <QWidget>

class ClickTracker {
public:
    void press(QMouseEvent *event)
    {
        pressed_ = event->button() == Qt::LeftButton;
        event->setAccepted(pressed_);
    }

    // True when this release completes a click on w.
    bool release(QMouseEvent *event, const QWidget *w)
    {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return false;
        }
        const bool click = pressed_ && w->rect().contains(event->position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};
