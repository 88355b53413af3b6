// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fonts. The board was laid out for Verdana and MS Sans Serif; where they are
// missing, free stand-ins are sized so that the board's texts measure about as they did,
// which keeps the labels' overlaps and gaps as laid out.
#pragma once

#include <QFont>
#include <QFontDatabase>

namespace fonts {

namespace detail {
// Asking Qt for a family it lacks makes it search fallbacks at every new size, which costs
// start-up time. Only a font installed under the family's own name counts: fontconfig's
// aliases would hand over a stand-in at the design's size.
inline bool present(const QString &family)
{
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(family, Qt::CaseInsensitive);
}

inline QFont make(const QString &family, const QStringList &standIns, int pixels, int standInPixels, bool bold)
{
    const bool present = detail::present(family);
    QFont f;
    f.setFamilies(present ? QStringList{family} : standIns);
    f.setBold(bold);
    f.setPixelSize(present ? pixels : standInPixels);
    return f;
}
} // namespace detail

// MS Sans Serif: Liberation Sans measures alike, one pixel larger in bold.
inline QFont sansSerif(int pixels, bool bold = false)
{
    return detail::make(QStringLiteral("MS Sans Serif"),
                        {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, pixels,
                        bold ? pixels + 1 : pixels, bold);
}

// Verdana: DejaVu Sans measures alike one pixel larger in regular, the same in bold.
inline QFont verdana(int pixels, bool bold = false)
{
    return detail::make(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")}, pixels,
                        bold ? pixels : pixels + 1, bold);
}

} // namespace fonts
