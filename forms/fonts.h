// The window's fonts. The board was laid out for Verdana and MS Sans Serif; where they are
// missing, free stand-ins are sized so that the board's texts measure about as they did,
// which keeps the labels' overlaps and gaps as laid out.
#pragma once

#include <QFont>
#include <QFontInfo>

namespace fonts {

namespace detail {
inline QFont make(const QString &family, const QStringList &standIns, int pixels, int standInPixels, bool bold)
{
    QFont f;
    f.setFamilies(QStringList{family} + standIns);
    f.setBold(bold);
    f.setPixelSize(pixels);
    if (QFontInfo(f).family() != family)
        f.setPixelSize(standInPixels);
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
