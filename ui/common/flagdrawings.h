// SPDX-License-Identifier: GPL-3.0-or-later
// The countries' flags as pictures: Debian's iso-flags-svg drawings, read by Qt SVG's picture
// reader only when a flag is first drawn, each kept once per size and pixel ratio. (quiz/flags.h
// says which drawing is whose and what it shows.)
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace flagdrawings {

// 4:3, the size a flag is shown at on the board and on the explore card.
inline constexpr QSize kSize{80, 60};

// The folder of the 4:3 drawings; tests may change it.
QString &folder();
// Whether the folder holds a drawing for every country; the first time it does not, one
// warning says so. Asked when the menu opens, never at start-up.
bool available();
// Why the flags cannot be asked, for the menu's status tip.
QString unavailableReason();
// Country n's flag, size logical pixels at a pixel ratio, drawn once and kept; a plain grey
// picture (and one warning) when its drawing cannot be read.
QImage picture(int country, QSize size, qreal ratio);

} // namespace flagdrawings
