// SPDX-License-Identifier: GPL-3.0-or-later
#include "dotnavigator.h"

#include "TFocusRing.h"
#include "TShape.h"

#include <QKeyEvent>
#include <QWidget>

#include <cmath>
#include <limits>

// Keeps the keyboard focus, the Tab stop and the ring together on one dot. The game's state comes
// in through setOn() and follow(), which pick a dot or let go of them all; the keys and focus
// changes of the dots come in through the event filter, and both ways end in moveTo() or
// showRing(). The current dot is remembered while nothing is asked, so the next question starts
// from there.
DotNavigator::DotNavigator(QWidget *board, QVector<TShape *> dots, QPoint middle)
    : QObject(board), board_(board), dots_(std::move(dots)), middle_(middle), ring_(new TFocusRing(board))
{
    for (TShape *d : dots_)
        d->installEventFilter(this);
}

QPoint DotNavigator::centreOf(const TShape *dot)
{
    return dot->geometry().center(); // (4, 8) of a 9 x 17 dot
}

QVector<TShape *> DotNavigator::candidates() const
{
    QVector<TShape *> list;
    // isHidden() tells of the dot itself, so dots still count before their window is first shown.
    for (TShape *d : dots_)
        if (!d->isHidden() && d->isEnabled())
            list.append(d);
    return list;
}

TShape *DotNavigator::next(QPoint from, int key, const QVector<TShape *> &candidates)
{
    QPoint dir;
    switch (key) {
    case Qt::Key_Left: dir = {-1, 0}; break;
    case Qt::Key_Right: dir = {1, 0}; break;
    case Qt::Key_Up: dir = {0, -1}; break;
    case Qt::Key_Down: dir = {0, 1}; break;
    default: return nullptr;
    }
    TShape *inCone = nullptr, *ahead = nullptr;
    double bestCone = std::numeric_limits<double>::max(), bestAhead = bestCone;
    for (TShape *d : candidates) {
        const QPoint v = centreOf(d) - from;
        // As dir is a unit step, along is the distance that way and across the distance to the
        // side. Going right from (100, 100), a dot at (130, 120) has 30 and 20: within the cone.
        // One at (110, 130) has 10 and 30: outside it, with a score of 70, used only if the cone
        // is empty.
        const int along = v.x() * dir.x() + v.y() * dir.y();
        const int across = std::abs(v.x() * dir.y() - v.y() * dir.x());
        if (along <= 0)
            continue;
        if (across <= along) {
            if (const double dist = std::hypot(along, across); dist < bestCone) {
                bestCone = dist;
                inCone = d;
            }
        } else if (const double score = along + 2.0 * across; score < bestAhead) {
            // Outside the cone, what lies most nearly that way and close.
            bestAhead = score;
            ahead = d;
        }
    }
    return inCone ? inCone : ahead;
}

void DotNavigator::setOn(bool on)
{
    if (on == on_)
        return;
    if (!on)
        release();
    on_ = on;
    // asking_ is kept up to date even while off, so switching on in the middle of a question rings
    // a dot at once.
    follow(asking_);
}

void DotNavigator::follow(bool asking)
{
    asking_ = asking;
    if (!on_)
        return;
    if (!asking) {
        release();
        return;
    }
    const QVector<TShape *> dots = candidates();
    if (dots.isEmpty()) {
        release();
        return;
    }
    TShape *dot = current_;
    // The current dot may have been hidden, disabled or destroyed since; if destroyed, the pointer
    // is null and the search starts from the middle. The list isn't empty here, so the search
    // finds a dot.
    if (!dots.contains(dot)) {
        // Where it last was, or the middle of the map: the dot nearest that point.
        const QPoint from = dot ? centreOf(dot) : middle_;
        double best = std::numeric_limits<double>::max();
        for (TShape *d : dots) {
            const QPoint v = centreOf(d) - from;
            if (const double dist = std::hypot(v.x(), v.y()); dist < best) {
                best = dist;
                dot = d;
            }
        }
    }
    moveTo(dot);
}

void DotNavigator::release()
{
    for (TShape *d : dots_)
        d->setFocusPolicy(Qt::NoFocus);
    // Focus held by something other than a dot is left where it is.
    if (auto *focus = qobject_cast<TShape *>(board_->focusWidget()); focus && dots_.contains(focus))
        board_->setFocus(Qt::OtherFocusReason);
    ring_->ring(nullptr);
}

void DotNavigator::moveTo(TShape *dot)
{
    // One dot at a time is a stop of the Tab chain: the map is one stop, wherever the ring is.
    if (current_ && current_ != dot)
        current_->setFocusPolicy(Qt::NoFocus);
    // Set before the focus moves: setFocus() sends its events at once, and the filter must already
    // see the new dot as the current one, or it would call moveTo() again.
    current_ = dot;
    dot->setFocusPolicy(Qt::TabFocus);
    dot->setFocus(Qt::OtherFocusReason);
    // A dot that already had the focus gets no FocusIn, so the ring is brought up to date here as
    // well.
    showRing();
}

void DotNavigator::showRing()
{
    // Having the focus is part of the test, so the ring goes when the window is no longer the
    // active one and returns with the focus.
    const bool shown = on_ && asking_ && current_ && current_->hasFocus();
    ring_->ring(shown ? current_.data() : nullptr);
}

bool DotNavigator::eventFilter(QObject *watched, QEvent *event)
{
    // A dot being destroyed still sends events, as a plain widget by then.
    auto *dot = qobject_cast<TShape *>(watched);
    if (!dot)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (on_ && asking_) {
            // The focus can also reach a dot without moveTo(); that dot then becomes the current
            // one.
            if (dot != current_)
                moveTo(dot);
            else
                showRing();
        }
        break;
    case QEvent::FocusOut:
        if (dot == current_)
            showRing();
        break;
    case QEvent::KeyPress: {
        if (!on_ || !asking_)
            break;
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad's arrows and Enter carry this modifier and count as plain keys; with Shift,
        // Ctrl or Alt the key goes on to the dot.
        const auto mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier)
            break;
        switch (key->key()) {
        case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
            if (TShape *to = next(centreOf(dot), key->key(), candidates()))
                moveTo(to);
            // Taken even when no dot lies that way, so an arrow at the edge does nothing else.
            return true;
        case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Space:
            // Held down, the key answers once.
            if (!key->isAutoRepeat())
                dot->click();
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return false;
}
