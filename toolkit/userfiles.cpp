// SPDX-License-Identifier: GPL-3.0-or-later
#include "userfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace toolkit {
namespace {

// A relative value in the variable counts as unset. If HOME is also missing or relative the result
// is empty, so check it before adding a file name. HOME=/home/u/ with .config gives
// /home/u/.config, as cleanPath folds the double slash.
QString home(const char *variable, const char *fallback)
{
    const QString set = qEnvironmentVariable(variable);
    if (!set.isEmpty() && QDir::isAbsolutePath(set))
        return QDir::cleanPath(set);
    const QString h = qEnvironmentVariable("HOME");
    if (h.isEmpty() || !QDir::isAbsolutePath(h))
        return {};
    return QDir::cleanPath(h + QLatin1Char('/') + QLatin1String(fallback));
}

} // namespace

QString configHome()
{
    return home("XDG_CONFIG_HOME", ".config");
}

QString dataHome()
{
    return home("XDG_DATA_HOME", ".local/share");
}

bool mayWrite(const QString &path, QString *why)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a link to nothing, so isSymLink() keeps such a link
    // from passing as a missing file.
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isFile())
        return true;
    // A link to a folder does exist, so it falls through to "a folder".
    if (why)
        *why = info.isSymLink() && !info.exists() ? QStringLiteral("a link to nothing")
               : info.isDir()                     ? QStringLiteral("a folder")
                                                  : QStringLiteral("not a regular file");
    return false;
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QString *why)
{
    // Opened without blocking, then checked: a pipe or device put there never holds us up.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (why)
            *why = QString::fromLocal8Bit(strerror(errno));
        return std::nullopt;
    }
    QFile file;
    // Once this succeeds, the QFile owns fd and closes it on each return below.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (why)
            *why = file.errorString();
        return std::nullopt;
    }
    if (!QFileInfo(path).isFile()) {
        if (why)
            *why = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    if (file.size() > maxBytes) {
        if (why)
            *why = QStringLiteral("larger than %1 bytes").arg(maxBytes);
        return std::nullopt;
    }
    // The cap holds even if the file has grown since its size was taken. An empty file gives an
    // empty array, not nullopt.
    return file.read(maxBytes);
}

QString setAside(const QString &path, const QString &tag)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QStringLiteral("%1.%2-%3").arg(path, tag, stamp);
    // A link to nothing also counts as a taken name. A second file set aside within the same
    // second ends in -2, the next in -3.
    for (int i = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++i)
        target = QStringLiteral("%1.%2-%3-%4").arg(path, tag, stamp).arg(i);
    // QFile::rename does not overwrite, so a target that appears after the loop gives an empty
    // result.
    return QFile::rename(path, target) ? target : QString();
}

} // namespace toolkit
