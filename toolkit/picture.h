// Loads one of the program's own pictures, of a known format.
#pragma once

#include <QImageReader>
#include <QPixmap>

namespace toolkit {

// With the format known, the reader is told not to guess: guessing makes Qt load every
// image plugin on the system to ask each whether it reads the file, which slows start-up.
inline QPixmap loadPicture(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace toolkit
