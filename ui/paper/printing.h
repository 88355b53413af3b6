// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paper from a printer goes through Qt Print Support and the desktop's print system, which only
// "Imprimer..." needs. They live in a module of their own (printingmodule.cpp), loaded the first
// time a page goes to a printer, so that starting the program never loads them.

#include <QPageSize>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace printing {

struct Job {
    QString docName;
    QPageSize::PageSizeId size = QPageSize::A4;
    // Paints the page on the paper given (A4 or Letter: the dialog's paper when it is one of them).
    std::function<void(QPainter &, QPageSize::PageSizeId)> paint;
    // What became of a job sent from the dialog, in words for the user.
    std::function<void(bool ok, const QString &message)> done;
};

// Opens the print dialog over `parent` without waiting; the job goes to the printer chosen.
// False, with the reason, when printing cannot be had here.
bool openDialog(QWidget *parent, const Job &job, QString *why);

// Prints the job on a printer already set up; false with the printer's complaint.
bool printTo(QPrinter &printer, const Job &job, QString *message);

// The folder looked in before the program's own (a build tree's tests).
void setModuleFolder(const QString &folder);

// The functions the module exports, by these names.
using OpenDialogFunction = void (*)(QWidget *parent, const Job &job);
using PrintToFunction = bool (*)(QPrinter &printer, const Job &job, QString *message);
inline constexpr const char *kOpenDialogSymbol = "quelmar_open_print_dialog";
inline constexpr const char *kPrintToSymbol = "quelmar_print_to";

} // namespace printing
