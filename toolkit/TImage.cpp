#include "TImage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget *parent, const QString &name, QPoint topLeft, const QPixmap &picture)
    : QWidget(parent), picture_(picture)
{
    setObjectName(name);
    setGeometry(QRect(topLeft, picture_.size() / picture_.devicePixelRatio()));
    if (!picture_.hasAlphaChannel())
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    p.drawPixmap(r, picture_, QRectF(r.topLeft() * picture_.devicePixelRatio(),
                                     r.size() * picture_.devicePixelRatio()));
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->setAccepted(pressed_);
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}
