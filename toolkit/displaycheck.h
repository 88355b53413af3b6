// SPDX-License-Identifier: GPL-3.0-or-later
// What the program needs of the desktop session, checked before Qt connects to it.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace toolkit {

// The folders Qt looks in for its platform plugins: QT_QPA_PLATFORM_PLUGIN_PATH, the platforms
// folders of QT_PLUGIN_PATH's entries, then its own.
QStringList qtPlatformFolders(const QProcessEnvironment &env);

// Empty when Qt can reach a display; otherwise what to tell the user, in French and in English.
// Qt would abort with a message of its own when a Wayland session has no X server to fall back
// on and its Wayland plugin (Debian's qt6-wayland) is not installed, or when Wayland is asked
// for by name without the plugin.
QString missingDisplayPlugin(const QProcessEnvironment &env, const QStringList &platformFolders);

} // namespace toolkit
