// Start-up: the main window first, so that closing it ends the program, then the About window, hidden.
#include "Unit1.h"
#include "Unit2.h"
#include "picture.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("quelmar")); // ties the window to its menu entry
    // The window's own icon; menus and docks take the larger installed ones from the desktop entry.
    QIcon icon;
    for (int size : {32, 48, 64})
        icon.addPixmap(toolkit::loadPicture(QStringLiteral(":/assets/icons/quelmar-%1.png").arg(size), "png"));
    app.setWindowIcon(icon);

    TForm1 form1;
    TForm2 form2;
    form1.show();
    return app.exec();
}
