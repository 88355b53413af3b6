// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the program's own pictures, of known formats, optionally decoded ahead on another thread.
#pragma once

#include "background.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

namespace toolkit {

struct PictureFile {
    QString path;
    QByteArray format;
};

// One picture drawn at 1x, 2x and 3x, for screens of any pixel density.
struct ScaledPicture {
    PictureFile x1, x2, x3;
};

// The drawing that suits a device pixel ratio: the 1x one up to 1, otherwise the next larger
// one (3x beyond 3), so that a picture is never blown up from a smaller drawing.
int pictureScale(qreal ratio);
PictureFile fileFor(const ScaledPicture &picture, qreal ratio);

// Decodes the pictures on another thread, in the order given, while the caller goes on; for as
// long as it lives, loadPicture() of one of them takes the decoded picture, waiting if need be.
// Its end waits for the decoding to end. One at a time.
class PicturePreload {
public:
    explicit PicturePreload(const QList<PictureFile> &pictures);
    PicturePreload(const PicturePreload &) = delete;
    PicturePreload &operator=(const PicturePreload &) = delete;
    ~PicturePreload();

private:
    std::unique_ptr<BackgroundJob> job_;
};

// Reads one picture, ready to paint. The reader is told not to guess the format: guessing makes
// Qt load every image plugin on the system to ask each whether it reads the file, which slows
// start-up.
QImage decodePicture(const QString &path, const QByteArray &format);

// The picture at path, from a running preload if it holds it, else read here; null if unreadable.
QImage loadPicture(const QString &path, const QByteArray &format);

// The picture for a device pixel ratio, covering `logical` pixels: the drawing that suits the
// ratio, scaled down smoothly when the ratio lies between two drawings; null if unreadable.
QImage loadPicture(const ScaledPicture &picture, qreal ratio, QSize logical);

} // namespace toolkit
