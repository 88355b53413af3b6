// SPDX-License-Identifier: GPL-3.0-or-later
#include "flagdrawings.h"

#include "countries.h"
#include "flags.h"
#include "log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <map>
#include <set>
#include <utility>

namespace flagdrawings {

QString &folder()
{
    static QString place = QStringLiteral("/usr/share/iso-flags-svg/country-4x3");
    return place;
}

namespace {

QString drawing(int country)
{
    const std::string_view code = quiz::flagCode(country);
    return folder() + QLatin1Char('/') + QString::fromLatin1(code) + QStringLiteral(".svg");
}

// The drawings the package ships that are not today's flag, mended as they are drawn.
void mend(int country, QPainter &p, QSizeF size)
{
    // Mauritania: since 2017, a red band a fifth of the height at the top and the bottom.
    if (quiz::flagCode(country) == "mr") {
        const QColor red(0xD0, 0x1C, 0x1F);
        p.fillRect(QRectF(0, 0, size.width(), size.height() / 5), red);
        p.fillRect(QRectF(0, size.height() * 4 / 5, size.width(), size.height() / 5), red);
    }
}

} // namespace

bool available()
{
    static QString warnedFor;
    QString missing;
    for (int n = 1; n <= quiz::kMaxCountry && missing.isEmpty(); ++n)
        if (!QFileInfo(drawing(n)).isFile())
            missing = drawing(n);
    if (missing.isEmpty())
        return true;
    if (warnedFor != folder()) {
        warnedFor = folder();
        qCWarning(lcQuelmar, "the flags cannot be asked: %s is missing (package iso-flags-svg)", qUtf8Printable(missing));
    }
    return false;
}

QString unavailableReason()
{
    return QCoreApplication::translate("FlagPicture", "Les drapeaux ne sont pas installés (paquet iso-flags-svg, dossier %1)")
        .arg(folder());
}

QImage picture(int country, QSize size, qreal ratio)
{
    static std::map<std::pair<int, qreal>, QImage> kept;
    static std::set<int> warned;
    const auto key = std::pair{country, ratio};
    if (const auto it = kept.find(key); it != kept.end() && it->second.deviceIndependentSize().toSize() == size)
        return it->second;
    // Qt SVG's picture reader, a plugin loaded with the first flag: nothing of it at start-up.
    // The drawing is rendered to the picture's size, and what some drawings put past their
    // frame falls outside it.
    const QSize pixels(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    QImageReader reader(drawing(country), "svg");
    reader.setScaledSize(pixels);
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.size() != pixels) {
        if (warned.insert(country).second)
            qCWarning(lcQuelmar, "%s cannot be read (%s): its flag is drawn grey", qUtf8Printable(drawing(country)),
                      qUtf8Printable(reader.errorString()));
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xC0, 0xC0, 0xC0));
    } else {
        QPainter p(&image);
        p.scale(ratio, ratio);
        mend(country, p, QSizeF(size));
    }
    image.setDevicePixelRatio(ratio);
    kept[key] = image;
    return image;
}

} // namespace flagdrawings
