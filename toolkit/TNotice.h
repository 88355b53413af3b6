// SPDX-License-Identifier: GPL-3.0-or-later
// News for screen readers: what a sighted player reads on the board as it changes. A screen
// reader does not read a label's new text, but it speaks a notification the moment it shows.
// The notice is a status bar holding one notification, neither of which has any size: nothing
// shows on screen and nothing takes the mouse or the focus.
#pragma once

#include <QWidget>

class TNoticeText;

class TNotice : public QWidget {
    Q_OBJECT
public:
    explicit TNotice(QWidget *parent);

    // Shows the notification anew with this text, which screen readers then speak once.
    void say(const QString &text);
    // The last text said.
    QString text() const;

private:
    TNoticeText *text_;
};

// The notification itself: its accessible name is the news.
class TNoticeText : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};
