// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpfile.h"

#include "languages.h"
#include "log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace helpfile {

QStringList &places()
{
    static QStringList kept = [] {
        // Installed: the data folder of the prefix the program runs from.
        QStringList list{QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                         + QStringLiteral(QUELMAR_HELP_FROM_BINDIR))};
        // Run from a build tree: the source's copy.
        const QString build = QStringLiteral(QUELMAR_BUILD_DIR);
        if (QCoreApplication::applicationDirPath().startsWith(build))
            list.append(QStringLiteral(QUELMAR_SOURCE_HELP));
        return list;
    }();
    return kept;
}

// Another language's help is help/quelmar.<key>.txt beside wherever the French one is looked
// for, or installed; the French help where that language has none.
QString current()
{
    const QString frenchHelp = french();
    const quiz::Language language = languages::current();
    if (language == quiz::Language::French)
        return frenchHelp;
    const std::string_view key = quiz::languageKey(language);
    const QString name = QStringLiteral("help/quelmar.%1.txt").arg(QString::fromLatin1(key));
    if (QFileInfo(QDir::current(), QStringLiteral("Quelmar.txt")).isFile() && QFileInfo(QDir::current(), name).isFile())
        return name; // the current folder first, as a bare name
    QStringList folders;
    for (const QString &place : places())
        folders << QFileInfo(place).path();
    folders << QStringLiteral("/usr/share/quelmar");
    for (const QString &folder : folders)
        if (const QFileInfo file(folder + QLatin1Char('/') + name); file.isFile())
            return file.absoluteFilePath();
    return frenchHelp;
}

QString french()
{
    const QString name = QStringLiteral("Quelmar.txt");
    if (QFileInfo(QDir::current(), name).isFile())
        return name; // the current folder first, as a bare name
    for (const QString &place : places())
        if (QFileInfo(place).isFile())
            return QFileInfo(place).absoluteFilePath();
    return {};
}

QString toOpen()
{
    // Only a regular file is handed to the desktop: a pipe or a folder under the name is passed over.
    if (const QFileInfo here(QDir::current(), QStringLiteral("Quelmar.txt")); (here.exists() || here.isSymLink()) && !here.isFile())
        qCWarning(lcQuelmar, "ignoring %s: not a regular file", qUtf8Printable(here.absoluteFilePath()));
    const QString file = current();
    if (file.isEmpty())
        qCWarning(lcQuelmar, "no help file: neither %s nor %s exists",
                  qUtf8Printable(QDir::current().absoluteFilePath(QStringLiteral("Quelmar.txt"))),
                  qUtf8Printable(places().join(QStringLiteral(", "))));
    return file;
}

} // namespace helpfile
