// SPDX-License-Identifier: GPL-3.0-or-later
#include "countrymark.h"

#include "shapes.h"

#include <QPainter>

namespace {

constexpr int kRingRadius = 11; // clear of the dot's own circle, larger than any island drawn

} // namespace

CountryMark::CountryMark(QWidget *map) : QWidget(map->parentWidget()), map_(map)
{
    setObjectName(QStringLiteral("marque"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(map->geometry());
    stackUnder(map); // placed, then raised just above the map
    map->stackUnder(this);
    hide();
}

void CountryMark::mark(int n, quiz::Edition edition, QPoint dotCentre)
{
    setGeometry(map_->geometry()); // the map takes its size with its picture, after start-up
    marked_ = n;
    land_ = QPainterPath();
    dot_ = dotCentre;
    if (n) {
        for (const quiz::shapes::Ring &ring : quiz::shapes::outline(n, edition)) {
            if (ring.points < 3)
                continue;
            land_.moveTo(ring.xy[0] / 10.0, ring.xy[1] / 10.0);
            for (int i = 1; i < ring.points; ++i)
                land_.lineTo(ring.xy[2 * i] / 10.0, ring.xy[2 * i + 1] / 10.0);
            land_.closeSubpath();
        }
    }
    setVisible(n != 0);
    update();
}

void CountryMark::paintEvent(QPaintEvent *)
{
    if (!marked_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Black under yellow reads on every colour of the map, and is neither an answer's lime nor red.
    if (!land_.isEmpty()) {
        p.fillPath(land_, QColor(255, 255, 160, 110));
        p.strokePath(land_, QPen(Qt::black, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(land_, QPen(QColor(0xFF, 0xE0, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 4.0));
    p.drawEllipse(QPointF(dot_), kRingRadius, kRingRadius);
    p.setPen(QPen(QColor(0xFF, 0xE0, 0x00), 2.0));
    p.drawEllipse(QPointF(dot_), kRingRadius, kRingRadius);
}
