// SPDX-License-Identifier: GPL-3.0-or-later
// Answers from the keyboard: while it is on and a question is asked, one dot of the board holds
// the focus and wears the focus ring; the arrows move both to the nearest dot that way, Enter or
// Space clicks it. Off, it leaves every key alone.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVector>

class QWidget;
class TFocusRing;
class TShape;

class DotNavigator : public QObject {
    Q_OBJECT
public:
    // The dots of a board, in any order; the board is the window that holds them. The first
    // question rings the dot nearest the middle of the map.
    DotNavigator(QWidget *board, QVector<TShape *> dots, QPoint middle = {298, 274});

    bool isOn() const { return on_; }
    void setOn(bool on);
    // After every move of the game: a question is asked now, or not. Asked, the ringed dot
    // takes the focus; otherwise the ring goes and the board takes the focus from a dot.
    void follow(bool asking);
    // A dot with the focus is about to be disabled: the board takes the focus instead, so that
    // Qt does not hand it on to a button that Enter would press.
    void release();

    TShape *current() const { return current_; }
    TFocusRing *ring() const { return ring_; }

    // The dot an arrow leads to from a point: the nearest within 45 degrees of the direction,
    // else the one best ahead; none when nothing lies that way.
    static TShape *next(QPoint from, int key, const QVector<TShape *> &candidates);
    static QPoint centreOf(const TShape *dot);
    // Dots that take part now: shown and enabled.
    QVector<TShape *> candidates() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTo(TShape *dot);
    void showRing();

    QWidget *board_;
    QVector<TShape *> dots_;
    QPoint middle_;
    TFocusRing *ring_; // hidden until it marks a dot
    QPointer<TShape> current_;
    bool on_ = false;
    bool asking_ = false;
};
