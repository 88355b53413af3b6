// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user's files live, and the same care for every file the program opens or writes.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace toolkit {

// $XDG_CONFIG_HOME if absolute, else $HOME/.config; empty with no home.
QString configHome();
// $XDG_DATA_HOME if absolute, else $HOME/.local/share; empty with no home.
QString dataHome();
// Reads a regular file (links followed) of at most maxBytes, never blocking on a pipe or device.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QString *why = nullptr);
// True when path is missing (a new file may be made) or a regular file, links followed; why otherwise.
bool mayWrite(const QString &path, QString *why = nullptr);
// Renames a file aside under a new name beside it ("<path>.<tag>-<date-time>"); the new name, or empty.
QString setAside(const QString &path, const QString &tag);

} // namespace toolkit
