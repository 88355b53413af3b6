// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell.h"

#include "log.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace toolkit {
namespace {

void desktopOpen(QWidget *, const QString &target)
{
    const QUrl address(target, QUrl::StrictMode);
    // One-letter schemes would be drive letters elsewhere; here anything without a real
    // scheme is a file name in the current directory, and nothing else is searched.
    const bool isAddress = address.isValid() && address.scheme().size() > 1;
    const QUrl url = isAddress ? address : QUrl::fromLocalFile(QDir::current().absoluteFilePath(target));
    // No message for the user: the desktop's own opener reports what it could not do.
    if (!QDesktopServices::openUrl(url))
        qCWarning(lcQuelmar, "the desktop could not open %s", qUtf8Printable(url.toDisplayString()));
}

Opener &current()
{
    static Opener opener = desktopOpen;
    return opener;
}

} // namespace

void shellOpen(QWidget *owner, const char *target)
{
    current()(owner, QString::fromUtf8(target));
}

Opener setOpener(Opener opener)
{
    Opener previous = std::move(current());
    current() = opener ? std::move(opener) : Opener(desktopOpen);
    return previous;
}

} // namespace toolkit
