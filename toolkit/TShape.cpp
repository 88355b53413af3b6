// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShape.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

TShape::TShape(QWidget *parent, const QString &name, QPoint topLeft, QColor fill)
    : QWidget(parent), fill_(fill)
{
    setObjectName(name);
    setGeometry(topLeft.x(), topLeft.y(), kWidth, kHeight);
    followEnabled();
}

void TShape::setBrushColor(QColor colour)
{
    if (colour == fill_)
        return;
    fill_ = colour;
    if (scale_ == 1)
        update(0, 4, kWidth, kWidth);
    else
        update();
}

void TShape::setScale(qreal scale)
{
    scale_ = scale;
    resize(qRound(kWidth * scale), qRound(kHeight * scale));
    update();
}

void TShape::click()
{
    if (isEnabled())
        emit mouseUp(this);
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setBrush(fill_);
    if (scale_ != 1) {
        // The outline grows with the dot, its outer edge where the circle ends.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, scale_));
        const qreal half = scale_ / 2;
        p.drawEllipse(QRectF(half, 4 * scale_ + half, (kWidth - 1) * scale_, (kWidth - 1) * scale_));
        return;
    }
    p.setPen(QPen(Qt::black, 0));
    // The stroked rectangle is one pixel larger than the QRect: 9 x 9 from row 4.
    p.drawEllipse(QRect(0, 4, kWidth - 1, kWidth - 1));
}

void TShape::mouseReleaseEvent(QMouseEvent *event)
{
    // A left press holds the mouse, so this fires for the pressed dot wherever the release is.
    if (event->button() == Qt::LeftButton)
        click();
}

void TShape::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        followEnabled();
        // A dot looks the same enabled or not. QWidget would repaint it, and the end of a game
        // disables all 53 at once; tell assistive tools only.
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent notice(this, changed);
        QAccessible::updateAccessibility(&notice);
        return;
    }
    QWidget::changeEvent(event);
}

void TShape::followEnabled()
{
    // Qt swallows clicks on disabled widgets; a disabled dot must let them reach what lies beneath.
    const bool on = isEnabled();
    setAttribute(Qt::WA_TransparentForMouseEvents, !on);
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}
