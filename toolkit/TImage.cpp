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
    click_.press(event);
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (click_.release(event, this))
        emit clicked();
}
