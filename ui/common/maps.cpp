// SPDX-License-Identifier: GPL-3.0-or-later
#include "maps.h"

namespace maps {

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

} // namespace maps
