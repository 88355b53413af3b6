// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of each edition's map: the 1x GIF and its 2x and 3x drawings, for the board and
// for every window that draws the map.
#pragma once

#include "countries.h"
#include "picture.h"

#include <QColor>
#include <QImage>

namespace maps {

toolkit::ScaledPicture pictures(quiz::Edition edition = quiz::Edition::Africa1993);
// The one for a device pixel ratio, which start-up may decode ahead while the window is built.
inline toolkit::PictureFile file(quiz::Edition edition = quiz::Edition::Africa1993, qreal ratio = 1.0)
{
    return toolkit::fileFor(pictures(edition), ratio);
}
// Any other picture of the program drawn at three scales, by its name in the assets.
toolkit::ScaledPicture scaled(const QString &name, const QString &x1, const QByteArray &format);
// The drawing for a ratio; a picture that cannot be read becomes a plain one of its size, in
// the fallback colour, with one warning: the board is never left without one.
QImage orPlain(const toolkit::ScaledPicture &file, qreal ratio, QSize size, QColor fallback);

} // namespace maps
