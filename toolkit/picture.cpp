// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include "log.h"

#include <QFile>
#include <QImageReader>

#include <future>
#include <mutex>
#include <vector>

namespace toolkit {

namespace {

struct Pending {
    QString path;
    QByteArray format;
    std::future<QImage> image;
};

std::mutex pendingMutex;
std::vector<Pending> pending; // what the running preload will decode; taken by loadPicture()

std::future<QImage> takePending(const QString &path, const QByteArray &format)
{
    const std::lock_guard lock(pendingMutex);
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (it->path == path && it->format == format) {
            std::future<QImage> image = std::move(it->image);
            pending.erase(it);
            return image;
        }
    }
    return {};
}

QImage::Format fullColour(const QImage &image)
{
    return image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

} // namespace

QImage decodePicture(const QString &path, const QByteArray &format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcQuelmar, "cannot open the picture %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return {};
    }
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcQuelmar, "cannot read the picture %s: %s", qUtf8Printable(path), qUtf8Printable(reader.errorString()));
    // An opaque picture of a few colours stays indexed: the painter draws it straight from its
    // palette, where a full-colour copy would take four times the memory, and making that copy
    // was most of the time the finer maps took to decode. Others get the painter's own format.
    if (!image.isNull() && !(image.format() == QImage::Format_Indexed8 && !image.hasAlphaChannel()))
        image.convertTo(fullColour(image));
    return image;
}

PicturePreload::PicturePreload(const QList<PictureFile> &pictures)
{
    auto promises = std::make_shared<std::vector<std::promise<QImage>>>(pictures.size());
    {
        const std::lock_guard lock(pendingMutex);
        for (qsizetype i = 0; i < pictures.size(); ++i)
            pending.push_back({pictures[i].path, pictures[i].format, (*promises)[size_t(i)].get_future()});
    }
    job_ = std::make_unique<BackgroundJob>([pictures, promises] {
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            QImage image;
            try {
                image = decodePicture(pictures[i].path, pictures[i].format);
            } catch (...) {
                // out of memory: a null picture, which the window replaces with a plain one
            }
            (*promises)[size_t(i)].set_value(std::move(image));
        }
    });
}

PicturePreload::~PicturePreload()
{
    job_->finish();
    const std::lock_guard lock(pendingMutex);
    pending.clear();
}

QImage loadPicture(const QString &path, const QByteArray &format)
{
    std::future<QImage> preloaded = takePending(path, format);
    return preloaded.valid() ? preloaded.get() : decodePicture(path, format);
}

int pictureScale(qreal ratio)
{
    return ratio <= 1.0 ? 1 : ratio <= 2.0 ? 2 : 3;
}

PictureFile fileFor(const ScaledPicture &picture, qreal ratio)
{
    switch (pictureScale(ratio)) {
    case 1: return picture.x1;
    case 2: return picture.x2;
    default: return picture.x3;
    }
}

QImage loadPicture(const ScaledPicture &picture, qreal ratio, QSize logical)
{
    const PictureFile file = fileFor(picture, ratio);
    QImage image = loadPicture(file.path, file.format);
    if (image.isNull())
        return image;
    const int scale = pictureScale(ratio);
    if (scale > 1 && image.size() != logical * scale)
        qCWarning(lcQuelmar, "%s is not %dx%d: drawn as it is", qUtf8Printable(file.path),
                  logical.width() * scale, logical.height() * scale);
    if (scale > 1 && ratio < scale && image.size() == logical * scale) {
        // Between two drawings: the larger one, scaled down to the screen's own pixels, in full
        // colour, as a palette has none of the shades between two fills.
        image = image.convertToFormat(fullColour(image))
                    .scaled((QSizeF(logical) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
    } else {
        image.setDevicePixelRatio(scale);
    }
    return image;
}

} // namespace toolkit
