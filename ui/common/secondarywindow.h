// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows beside the main one share: the progress, the class and the print windows.
// Each is a window of its own that stays over its owner, closes with Esc, and saves what it
// makes through one save dialog.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace secondarywindow {

// Once, when the window is made: closing it does not end the program, and Esc closes it
// (unless a control of its own takes the key first).
void setUp(QWidget *window);

// Shown in front over owner, its native window's transient parent, so that the window
// manager keeps it above its owner; raised and given the focus. owner may be null.
void showInFront(QWidget *window, QWidget *owner);

// The save dialog a window opens, in the language shown.
struct SaveDialog {
    QString objectName; // for tests and whoever looks for it
    QString title;
    QString filter;     // "Fichier CSV (*.csv)"
    QString suffix;     // added to a name typed without one
    QString suggested;  // the file's name offered
};

// Asks where to save with a save dialog over window, which goes on meanwhile (no loop of its
// own); the path chosen is handed to saveTo, which writes with toolkit::saveChosenFile and
// says the outcome in the window.
void askWhereToSave(QWidget *window, const SaveDialog &dialog, std::function<void(const QString &path)> saveTo);

} // namespace secondarywindow
