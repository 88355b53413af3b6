// SPDX-License-Identifier: GPL-3.0-or-later
// The board's measures, in its pixels, for every picture of it: the window, the progress map and
// the printed pages draw the same map with the same dots.
#pragma once

#include "countries.h"

#include <QPointF>
#include <QRect>
#include <QSize>

namespace boardgeometry {

// The map picture, from the window's top left corner.
inline constexpr QSize kMapSize{597, 548};
// The map and the sea east of it, where the islands' dots lie.
inline constexpr QSize kBoardSize{669, 548};
// The main window: the board less its last row.
inline constexpr QSize kWindowSize{669, 547};
// A dot is the shape of a TShape, 9 by 17, its circle centred in it; its radius.
inline constexpr qreal kDotRadius = 4.5;

// Where country n's dot is centred, in board pixels.
inline QPointF dotCentre(int n, quiz::Edition edition)
{
    const quiz::Country &c = quiz::country(n, edition);
    return {c.dotLeft + kDotRadius, c.dotTop + 8.5};
}

} // namespace boardgeometry
