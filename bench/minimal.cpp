// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up budget: the least a Qt 6 program does to show what Quelmar
// shows first, one frameless 669 x 547 window holding the same 597 x 548 picture.
#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.setPixmap(QPixmap(QStringLiteral(":/assets/map.gif")));
    window.setFixedSize(669, 547);
    window.move(58, 13);
    window.show();
    return app.exec();
}
