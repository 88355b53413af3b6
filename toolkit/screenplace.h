// SPDX-License-Identifier: GPL-3.0-or-later
// Where a fixed-size window goes so that it stays on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace toolkit {

// The top-left corner for a window of this size, all in device-independent pixels: wanted when
// the window lies whole within the screen's available area there, else moved only as far as it
// must be to fit. Along a side that the area is too short for, the window's top-left corner goes
// to the area's edge, so that its top-left stays on the screen.
constexpr QPoint placeOnScreen(QPoint wanted, QSize window, const QRect &available)
{
    const auto fit = [](int want, int length, int first, int room) {
        return std::max(first, std::min(want, first + room - length));
    };
    return {fit(wanted.x(), window.width(), available.left(), available.width()),
            fit(wanted.y(), window.height(), available.top(), available.height())};
}

} // namespace toolkit
