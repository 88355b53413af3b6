// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's mark on a dot: a ring around it, a white band inside a black one, so that one
// of the two stands out on any colour of the map. It never covers the dot itself and lets the
// mouse through. A focus frame to Qt, so screen readers do not list it as a control.
#pragma once

#include <QFocusFrame>
#include <QImage>

class TShape;

class TFocusRing : public QFocusFrame {
    Q_OBJECT
public:
    // Logical pixels from the dot's centre: the dot's circle ends at 4.5.
    static constexpr double kWhiteFrom = 5.5, kBlackFrom = 7.5, kBlackTo = 9.5;
    static constexpr int kSize = 21;

    explicit TFocusRing(QWidget *parent);

    // Around this dot, or hidden for none; as many times larger as the dot is.
    void ring(const TShape *dot);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage drawing_; // drawn for one pixel ratio, device pixel by device pixel
    qreal scale_ = 1;
};
