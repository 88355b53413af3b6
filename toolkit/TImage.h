// SPDX-License-Identifier: GPL-3.0-or-later
// A picture drawn unscaled at its natural size; optionally clickable.
#pragma once

#include "ClickTracker.h"

#include <QPixmap>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(QWidget *parent, const QString &name, QPoint topLeft, const QPixmap &picture);

    const QPixmap &picture() const { return picture_; }
    void setPicture(const QPixmap &picture); // takes the picture's size

signals:
    void clicked(); // left press and release both inside the picture

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap picture_;
    ClickTracker click_;
};
