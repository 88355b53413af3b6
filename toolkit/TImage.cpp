// SPDX-License-Identifier: GPL-3.0-or-later
#include "TImage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget *parent, const QString &name, QPoint topLeft, const QImage &picture)
    : QWidget(parent)
{
    setObjectName(name);
    move(topLeft);
    setPicture(picture);
}

void TImage::setPicture(const QImage &picture)
{
    picture_ = picture;
    resize(picture_.size() / picture_.devicePixelRatio());
    setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel());
    update();
}

void TImage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r, picture_, QRectF(r.topLeft() * picture_.devicePixelRatio(),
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
