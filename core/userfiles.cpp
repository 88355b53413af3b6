// SPDX-License-Identifier: GPL-3.0-or-later
#include "userfiles.h"

#include "log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

QString home(const char *xdgVariable, const char *underHome)
{
    const QString xdg = qEnvironmentVariable(xdgVariable);
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    // Qt would fall back to "/" without HOME; the user's files are never put there.
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return {};
    return QDir::cleanPath(home + QLatin1Char('/') + QLatin1String(underHome));
}

void say(QString *why, const QString &text)
{
    if (why)
        *why = text;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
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

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QString *why, ReadFailure *failure)
{
    say(why, {});
    const auto refuse = [&](ReadFailure kind, const QString &text) {
        say(why, text);
        if (failure)
            *failure = kind;
        return std::nullopt;
    };
    const QFileInfo info(path); // follows links, opens nothing
    if (!info.exists()) {
        if (info.isSymLink())
            return refuse(ReadFailure::LinkToNothing, QStringLiteral("a link to nothing"));
        return refuse(ReadFailure::Missing, {});
    }
    if (!info.isFile())
        return refuse(ReadFailure::NotAFile, info.isDir() ? QStringLiteral("a folder, not a file") : QStringLiteral("not a regular file"));
    if (info.size() > maxBytes)
        return refuse(ReadFailure::TooLarge, QStringLiteral("too large (%1 bytes, at most %2)").arg(info.size()).arg(maxBytes));
    // Whatever may have been swapped in since the check, this open does not wait.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refuse(ReadFailure::Unreadable, QStringLiteral("unreadable (%1)").arg(errnoText(errno)));
    QByteArray data;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(ReadFailure::NotAFile, QStringLiteral("not a regular file"));
    }
    data.resize(qsizetype(maxBytes) + 1);
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, std::size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const QString reason = QStringLiteral("unreadable (%1)").arg(errnoText(errno));
            ::close(fd);
            return refuse(ReadFailure::Unreadable, reason);
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes)
        return refuse(ReadFailure::TooLarge, QStringLiteral("too large (more than %1 bytes)").arg(maxBytes));
    data.resize(got);
    return data;
}

namespace {

// The file to replace for path: itself, or the regular file a link leads to; empty if none may be.
QString writeTarget(const QString &path, QString *why)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        if (!info.exists()) {
            say(why, QStringLiteral("a link to nothing"));
            return {};
        }
        if (!info.isFile()) {
            say(why, QStringLiteral("a link to something that is not a regular file"));
            return {};
        }
        return info.canonicalFilePath();
    }
    if (!info.exists())
        return path;
    if (!info.isFile()) {
        say(why, info.isDir() ? QStringLiteral("a folder, not a file") : QStringLiteral("not a regular file"));
        return {};
    }
    return path;
}

} // namespace

bool mayWrite(const QString &path, QString *why)
{
    say(why, {});
    return !writeTarget(path, why).isEmpty();
}

bool writeRegularFile(const QString &path, const QByteArray &content, QString *why)
{
    say(why, {});
    const QString target = writeTarget(path, why);
    if (target.isEmpty())
        return false;
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        say(why, QStringLiteral("cannot make the folder %1").arg(folder));
        return false;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        say(why, file.errorString());
        return false;
    }
    if (file.write(content) != content.size() || !file.commit()) {
        say(why, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

QString setAside(const QString &path, const QString &tag)
{
    const QString stem = path + QLatin1Char('.') + tag + QLatin1Char('-')
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = stem;
    for (int n = 2; QFileInfo(name).exists() || QFileInfo(name).isSymLink(); ++n)
        name = stem + QLatin1Char('-') + QString::number(n);
    // rename() moves the entry itself: a link stays a link and its target is left alone.
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(name).constData()) != 0)
        return {};
    return name;
}

QString escaped(QByteArrayView raw, int maxChars, Escaping how)
{
    const bool quoted = how == Escaping::BetweenQuotes;
    QString out;
    int chars = 0;
    for (qsizetype i = 0; i < raw.size();) {
        if (chars == maxChars)
            return out + (quoted ? QStringLiteral("...") : QStringLiteral("…"));
        ++chars;
        const auto byte = static_cast<unsigned char>(raw[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            if (quoted && (byte == '\\' || byte == '"'))
                out += QLatin1Char('\\');
            out += QLatin1Char(char(byte));
            ++i;
            continue;
        }
        // A whole, printable UTF-8 character stays as it is; any other byte is escaped alone.
        const qsizetype length = byte >= 0xF0 && byte <= 0xF4 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 && byte < 0xE0 ? 2 : 1;
        if (length > 1 && i + length <= raw.size()) {
            const QString c = QString::fromUtf8(raw.sliced(i, length));
            // A line or paragraph separator would break the line it is quoted in.
            const QList<uint> code = c.toUcs4();
            if (!c.contains(QChar::ReplacementCharacter) && code.size() == 1 && QChar::isPrint(code[0])
                && code[0] != QChar::LineSeparator && code[0] != QChar::ParagraphSeparator) {
                out += c;
                i += length;
                continue;
            }
        }
        out += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        ++i;
    }
    return out;
}

QString isolated(const QString &text, bool insideRightToLeft)
{
    // First strong isolate: the text takes the direction of its own first letter.
    return insideRightToLeft ? QChar(0x2068) + text + QChar(0x2069) : text;
}

QString isolated(const QString &text)
{
    // The translation installed says which way its sentences run, as Qt's own translations do.
    return isolated(text, QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                                      "RTL in a language written right to left, else LTR")
                              == QLatin1String("RTL"));
}

bool saveChosenFile(const QString &path, const QByteArray &content, QString *message)
{
    const QFileInfo info(path);
    const QString shown = isolated(path), folderShown = isolated(info.absolutePath());
    QString text;
    if (path.isEmpty())
        text = QCoreApplication::translate("Files", "Aucun fichier choisi : rien n'a été écrit.");
    else if (info.isDir())
        text = QCoreApplication::translate("Files", "%1 est un dossier : choisissez un nom de fichier. Rien n'a été écrit.").arg(shown);
    else if (info.exists() && !info.isFile())
        text = QCoreApplication::translate("Files", "%1 n'est pas un fichier ordinaire (un tube ou un périphérique) : rien n'y a été écrit.").arg(shown);
    QString why;
    if (const QFileInfo folder(info.absolutePath()); text.isEmpty() && !folder.isDir())
        text = QCoreApplication::translate("Files", "Impossible d'écrire %1 : le dossier %2 n'existe pas. Rien n'a été écrit.").arg(shown, folderShown);
    else if (text.isEmpty() && !folder.isWritable())
        text = QCoreApplication::translate("Files", "Le dossier %1 est en lecture seule : rien n'a été écrit dans %2.").arg(folderShown, shown);
    if (text.isEmpty()) {
        // A full disk is said as such, before anything is written.
        const QStorageInfo disk(info.absolutePath());
        if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < content.size() + 4096)
            text = QCoreApplication::translate("Files", "Pas assez de place sur le disque pour %1 (%2 Ko libres, %3 Ko nécessaires) : rien n'a été écrit.")
                       .arg(shown, QString::number(disk.bytesAvailable() / 1024), QString::number((content.size() + 1023) / 1024));
    }
    if (text.isEmpty() && !writeRegularFile(path, content, &why))
        text = QCoreApplication::translate("Files", "Impossible d'écrire %1 (%2) : rien n'a été écrit.").arg(shown, isolated(why));
    if (text.isEmpty())
        return true;
    qCWarning(lcQuelmar, "cannot write %s: %s", qUtf8Printable(path), qUtf8Printable(why.isEmpty() ? text : why));
    if (message)
        *message = text;
    return false;
}

} // namespace toolkit
