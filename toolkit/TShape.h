// SPDX-License-Identifier: GPL-3.0-or-later
// A 9 x 17 dot: a 9-pixel circle with a 1-pixel black outline, centred in its rectangle; a map
// drawn larger has dots as many times larger.
#pragma once

#include <QColor>
#include <QWidget>

class TShape : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 9;
    static constexpr int kHeight = 17;

    TShape(QWidget *parent, const QString &name, QPoint topLeft, QColor fill);

    QColor brushColor() const { return fill_; }
    // Drawn this many times larger, its rectangle with it; 1 by default.
    void setScale(qreal scale);
    qreal scale() const { return scale_; }
    void setBrushColor(QColor colour);
    // What a left click does, from the keyboard or a screen reader: nothing while disabled.
    void click();
    // A dot that answers; the legend's only show a colour.
    bool isClickable() const { return receivers(SIGNAL(mouseUp(TShape*))) > 0; }

signals:
    // Left-button release; the window routes the other buttons by pointer position.
    void mouseUp(TShape *sender);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void followEnabled();
    QColor fill_;
    qreal scale_ = 1;
};
