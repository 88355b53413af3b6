// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the user's that the program reads or writes: where they live, and how they are
// touched so that whatever lies in their place (a pipe, a device, a folder, a link to one, a
// huge file) can neither hang the program nor be replaced by it.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace toolkit {

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; empty with no home.
QString configHome();
// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share; empty with no home.
QString dataHome();

// What kept readRegularFile from reading a file, for whoever treats the cases apart.
enum class ReadFailure { Missing, LinkToNothing, NotAFile, TooLarge, Unreadable };

// Reads a regular file (links followed) of at most maxBytes. Never blocks: a pipe, a device or
// a folder is refused before it is opened, and the file is opened without waiting. nullopt and
// the reason otherwise; a missing file gives nullopt and an empty reason.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QString *why = nullptr,
                                          ReadFailure *failure = nullptr);

// True when path is missing, so that a new file may be made, or a regular file, links followed;
// false with the reason for anything else, a link to nothing included.
bool mayWrite(const QString &path, QString *why = nullptr);

// Writes a whole file atomically where mayWrite allows it; a link to a regular file stays a
// link and its target is replaced. The folder is made if need be. False with the reason.
bool writeRegularFile(const QString &path, const QByteArray &content, QString *why = nullptr);

// A path, an address or a system's reason inside a sentence that runs right to left, isolated so
// that it reads whole and in its own order; left to right it is left as it is.
QString isolated(const QString &text, bool insideRightToLeft);
// The same inside a sentence of the translation installed.
QString isolated(const QString &text);

// Writes a file the user chose, whole or not at all: a pipe, a device or a folder in its place,
// a missing or read-only folder and a disk without room are refused before anything is written.
// False, with one warning and a message for the user, in the language shown.
bool saveChosenFile(const QString &path, const QByteArray &content, QString *message);

// Renames a file aside under a new name beside it ("<path>.<tag>-<yyyyMMdd-hhmmss>", a
// number added if taken); returns the new name, or empty when it could not.
QString setAside(const QString &path, const QString &tag);

// Text read from outside, fit to be quoted in a message or shown in a window: printable
// characters as they are, the rest (controls, format marks, line breaks, bytes that are not
// UTF-8) as \xNN escapes of their bytes, at most maxChars characters of it, then an ellipsis.
// Between quotes a backslash and a double quote are escaped too.
enum class Escaping { BetweenQuotes, Plain };
QString escaped(QByteArrayView raw, int maxChars = 60, Escaping how = Escaping::BetweenQuotes);

} // namespace toolkit
