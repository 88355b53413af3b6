// SPDX-License-Identifier: GPL-3.0-or-later
#include "maps.h"

#include "log.h"

namespace maps {

// Pairs each picture's 1x file with 2x and 3x PNGs found by name, then loads the one that suits a
// screen's ratio, falling back to a filled image when loading fails.
toolkit::ScaledPicture scaled(const QString &name, const QString &x1, const QByteArray &format)
{
    return {{x1, format},
            {QStringLiteral(":/assets/%1@2x.png").arg(name), "png"},
            {QStringLiteral(":/assets/%1@3x.png").arg(name), "png"}};
}

toolkit::ScaledPicture pictures(quiz::Edition edition)
{
    return edition == quiz::Edition::Today ? scaled(QStringLiteral("map-today"), QStringLiteral(":/assets/map-today.gif"), "gif")
                                           : scaled(QStringLiteral("map"), QStringLiteral(":/assets/map.gif"), "gif");
}

QImage orPlain(const toolkit::ScaledPicture &file, qreal ratio, QSize size, QColor fallback)
{
    QImage image = toolkit::loadPicture(file, ratio, size);
    if (image.isNull()) {
        qCWarning(lcQuelmar, "%s is replaced by a plain picture", qUtf8Printable(toolkit::fileFor(file, ratio).path));
        // RGB32 has no transparency, so the fill is opaque whatever the alpha of fallback.
        image = QImage(size, QImage::Format_RGB32);
        image.fill(fallback);
    }
    return image;
}

} // namespace maps
