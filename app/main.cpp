// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the main window first, so that closing it ends the program, then the About window, hidden.
// The slow steps that need no window run meanwhile on a second core: reading the system's font
// configuration while Qt connects to the display, and decoding the pictures while the windows
// are built.
#include "Unit1.h"
#include "Unit2.h"
#include "background.h"
#include "picture.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <fontconfig/fontconfig.h>

int main(int argc, char *argv[])
{
    // Qt would read the configuration itself when the first text is laid out; it finds it read.
    toolkit::BackgroundJob fontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    fontConfiguration.finish();
    QGuiApplication::setDesktopFileName(QStringLiteral("quelmar")); // ties the window to its menu entry

    QList<toolkit::PictureFile> icons;
    for (int size : {32, 48, 64})
        icons.append({QStringLiteral(":/assets/icons/quelmar-%1.png").arg(size), "png"});
    // The map drawn for the screen the window will open on: its 1x GIF on a common screen.
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    const toolkit::PicturePreload preload(QList{TForm1::mapFile(TForm1::savedEdition(), ratio)} + icons);

    TForm1 form1;
    TForm2 form2;
    // The window's own icon; menus and docks take the larger installed ones from the desktop entry.
    QIcon icon;
    for (const toolkit::PictureFile &file : icons)
        icon.addPixmap(toolkit::loadPicture(file.path, file.format));
    app.setWindowIcon(icon);
    form1.show();
    return app.exec();
}
