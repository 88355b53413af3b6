// SPDX-License-Identifier: GPL-3.0-or-later
#include "displaycheck.h"

#include <QDir>
#include <QLibraryInfo>

#include <algorithm>

namespace toolkit {

// Works out whether Qt would be left with Wayland as its one way to a display and no plugin for
// it. The environment settles the first half, by the platforms it asks for or, failing that, by
// the session's variables; file names in the plugin folders settle the second. Nothing here
// connects to a display or loads a plugin.
QStringList qtPlatformFolders(const QProcessEnvironment &env)
{
    QStringList folders;
    if (const QString folder = env.value(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH")); !folder.isEmpty())
        folders.append(folder);
    // Empty entries are skipped, so an unset variable adds nothing; "/a:/b" ends up as
    // /a/platforms and /b/platforms, ahead of Qt's own.
    const QStringList plugins = env.value(QStringLiteral("QT_PLUGIN_PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts)
        + QStringList{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    for (const QString &folder : plugins)
        folders.append(folder + QStringLiteral("/platforms"));
    return folders;
}

namespace {

bool hasWaylandPlugin(const QStringList &platformFolders)
{
    // A folder that doesn't exist lists no files, so it counts as one without the plugin.
    for (const QString &folder : platformFolders) {
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

} // namespace

QString missingDisplayPlugin(const QProcessEnvironment &env, const QStringList &platformFolders)
{
    const QString asked = env.value(QStringLiteral("QT_QPA_PLATFORM")).trimmed();
    bool waylandOnly;
    if (!asked.isEmpty()) {
        // Asked for by name: only a list of Wayland platforms and nothing else fails without it.
        const QStringList names = asked.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // "wayland;xcb" gives false because xcb can still serve; "wayland-egl;wayland" gives true.
        // A value of ";" leaves no names, and all_of is true of an empty list, hence the test
        // before it.
        waylandOnly = !names.isEmpty() && std::all_of(names.begin(), names.end(), [](const QString &name) {
            return name.trimmed().startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
        });
    } else {
        const bool wayland = !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
            || env.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
        waylandOnly = wayland && env.value(QStringLiteral("DISPLAY")).isEmpty();
    }
    if (!waylandOnly || hasWaylandPlugin(platformFolders))
        return {};
    return QStringLiteral(
        "quelmar : le module Wayland de Qt manque et il n'y a pas de serveur X ; installez le paquet qt6-wayland\n"
        "  (sudo apt install qt6-wayland), puis relancez Quelmar.\n"
        "quelmar: Qt's Wayland plugin is missing and there is no X server to fall back on; install the package\n"
        "  qt6-wayland (sudo apt install qt6-wayland), then start Quelmar again.\n");
}

} // namespace toolkit
