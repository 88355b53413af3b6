// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the program's parts (app/quelmar.h), the main window first, so that closing it ends
// the program, then the About window, hidden.
// The slow steps that need no window run meanwhile on a second core: reading the system's font
// configuration while Qt connects to the display, and decoding the pictures while the windows
// are built.
#include "background.h"
#include "choices.h"
#include "languages.h"
#include "maps.h"
#include "picture.h"
#include "displaycheck.h"
#include "quelmar.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

#include <fontconfig/fontconfig.h>

#include <optional>

namespace {

QList<toolkit::PictureFile> iconFiles()
{
    QList<toolkit::PictureFile> icons;
    for (int size : {32, 48, 64})
        icons.append({QStringLiteral(":/assets/icons/quelmar-%1.png").arg(size), "png"});
    return icons;
}

std::optional<toolkit::PicturePreload> preload;

// The map drawn for the screen's pixel ratio (its 1x GIF on a common screen) and the icons.
// Not before the application exists: image readers are not to be made while it is being made.
void startPreload()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    preload.emplace(QList{maps::file(choices::edition(), ratio)} + iconFiles());
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt would abort with a message of its own; the user is told which package to install.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (const QString missing = toolkit::missingDisplayPlugin(env, toolkit::qtPlatformFolders(env)); !missing.isEmpty()) {
        std::fputs(missing.toLocal8Bit().constData(), stderr);
        return EXIT_FAILURE;
    }
    // Every picture is painted in software and the windows are frameless, yet on Wayland Qt
    // would load the whole GL stack to ask it about title bars (some 50 MiB). The variable is
    // read once, by the first window; the programs the desktop starts for us do not inherit it.
    const bool ownDecorationChoice = !env.contains(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"));
    if (ownDecorationChoice)
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");

    // Qt would read the configuration itself when the first text is laid out; it finds it read.
    toolkit::BackgroundJob fontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    fontConfiguration.finish();
    QGuiApplication::setDesktopFileName(QStringLiteral("quelmar")); // ties the window to its menu entry
    startPreload();
    languages::applyAtStart();

    // The pictures come last, so that their decoding has the longest to finish.
    Quelmar quelmar(TForm1::Pictures::Later);
    TForm1 &form1 = quelmar.window();
    form1.showPictures();
    // The window's own icon; menus and docks take the larger installed ones from the desktop entry.
    QIcon icon;
    for (const toolkit::PictureFile &file : iconFiles())
        icon.addPixmap(QPixmap::fromImage(toolkit::loadPicture(file.path, file.format)));
    app.setWindowIcon(icon);
    preload.reset();
    form1.show();
    if (ownDecorationChoice)
        qunsetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION");
    return app.exec();
}
