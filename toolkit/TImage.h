// SPDX-License-Identifier: GPL-3.0-or-later
// A picture drawn unscaled at its natural size; optionally clickable.
#pragma once

#include "clicktracker.h"

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(QWidget *parent, const QString &name, QPoint topLeft, const QImage &picture);

    const QImage &picture() const { return picture_; }
    void setPicture(const QImage &picture); // takes the picture's size
    bool isClickable() const { return receivers(SIGNAL(clicked())) > 0; }
    void click() { emit clicked(); }

signals:
    void clicked(); // left press and release both inside the picture

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage picture_;
    ClickTracker click_;
};
