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
    // In the pixmap's own format already, so that making the pixmap copies nothing.
    if (!image.isNull())
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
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

QPixmap loadPicture(const QString &path, const QByteArray &format)
{
    std::future<QImage> preloaded = takePending(path, format);
    QImage image = preloaded.valid() ? preloaded.get() : decodePicture(path, format);
    return QPixmap::fromImage(std::move(image));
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

QPixmap loadPicture(const ScaledPicture &picture, qreal ratio, QSize logical)
{
    const PictureFile file = fileFor(picture, ratio);
    QPixmap pixmap = loadPicture(file.path, file.format);
    if (pixmap.isNull())
        return pixmap;
    const int scale = pictureScale(ratio);
    if (scale > 1 && pixmap.size() != logical * scale)
        qCWarning(lcQuelmar, "%s is not %dx%d: drawn as it is", qUtf8Printable(file.path),
                  logical.width() * scale, logical.height() * scale);
    if (scale > 1 && ratio < scale && pixmap.size() == logical * scale) {
        // Between two drawings: the larger one, scaled down to the screen's own pixels.
        pixmap = pixmap.scaled((QSizeF(logical) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
    } else {
        pixmap.setDevicePixelRatio(scale);
    }
    return pixmap;
}

} // namespace toolkit
