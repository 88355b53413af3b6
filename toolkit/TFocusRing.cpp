// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFocusRing.h"

#include "TShape.h"

#include <QPainter>

#include <cmath>

TFocusRing::TFocusRing(QWidget *parent) : QFocusFrame(parent)
{
    setObjectName(QStringLiteral("anneau"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(kSize, kSize);
    hide();
}

void TFocusRing::ring(const TShape *dot)
{
    if (!dot) {
        hide();
        return;
    }
    if (dot->scale() != scale_) {
        scale_ = dot->scale();
        const int side = qRound(kSize * scale_);
        resize(side, side);
        drawing_ = QImage();
    }
    // The ring's centre pixel on the dot's: (4, 8) of its 9 x 17 rectangle.
    move(dot->geometry().center() - QPoint(width() / 2, height() / 2));
    raise();
    show();
}

void TFocusRing::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const int side = int(std::ceil(width() * ratio));
    if (drawing_.isNull() || drawing_.devicePixelRatio() != ratio) {
        // Whole device pixels, by their centres' distance: crisp bands of the same width all
        // round, at least two device pixels each at any ratio.
        drawing_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        drawing_.fill(Qt::transparent);
        const double centre = width() / 2.0;
        const double white = kWhiteFrom * scale_, black = kBlackFrom * scale_, end = kBlackTo * scale_;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const double d = std::hypot((x + 0.5) / ratio - centre, (y + 0.5) / ratio - centre);
                if (d >= white && d < black)
                    drawing_.setPixel(x, y, 0xFFFFFFFF);
                else if (d >= black && d < end)
                    drawing_.setPixel(x, y, 0xFF000000);
            }
        }
        drawing_.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawImage(0, 0, drawing_);
}
