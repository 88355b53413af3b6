// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing.h"

#include "log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace printing {
namespace {

// Finds the printing module at run time, loads it and passes print requests on to its exported
// functions. The first request triggers the search, and its result, good or bad, is kept for the
// rest of the process, so a folder given to setModuleFolder() counts only if it is set before
// that. A failed load leaves both function pointers null: callers then get false and a sentence
// for the user, while the technical reason goes to the log.
QString &moduleFolder()
{
    static QString folder;
    return folder;
}

struct Module {
    OpenDialogFunction openDialog = nullptr;
    PrintToFunction printTo = nullptr;
    QString why; // when it could not be had
};

// Loaded once, and never unloaded: the windows keep objects it made.
const Module &module()
{
    static const Module loaded = [] {
        Module m;
        const QString file = QStringLiteral("libquelmar-printing.so");
        QStringList folders;
        if (!moduleFolder().isEmpty())
            folders << moduleFolder();
        const QString program = QCoreApplication::applicationDirPath();
        // The search stops at the first folder that has the file, so a folder set by
        // setModuleFolder() wins over these.
        folders << QDir(program).filePath(QStringLiteral(QUELMAR_PRINTING_FROM_BINDIR)) << program;
        QString path;
        for (const QString &folder : folders) {
            if (QFileInfo(QDir(folder).filePath(file)).isFile()) {
                path = QDir(folder).filePath(file);
                break;
            }
        }
        if (path.isEmpty()) {
            m.why = QStringLiteral("%1 is in none of %2").arg(file, folders.join(QStringLiteral(", ")));
        } else {
            // This object is local, but destroying a QLibrary does not unload its library, so the
            // pointers resolved below stay valid.
            QLibrary library(path);
            // A symbol that cannot be resolved makes the load fail here, not in the middle of a
            // print.
            library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            m.openDialog = reinterpret_cast<OpenDialogFunction>(library.resolve(kOpenDialogSymbol));
            m.printTo = reinterpret_cast<PrintToFunction>(library.resolve(kPrintToSymbol));
            if (!m.openDialog || !m.printTo)
                m.why = library.errorString();
        }
        if (!m.why.isEmpty()) {
            m.openDialog = nullptr;
            m.printTo = nullptr;
            qCWarning(lcQuelmar, "printing is off: %s", qUtf8Printable(m.why));
        }
        return m;
    }();
    return loaded;
}

QString unavailable()
{
    return QCoreApplication::translate("PrintWindow", "L'impression n'est pas disponible ici (le module d'impression manque) : "
                                                      "enregistrez la page en PDF.");
}

} // namespace

void setModuleFolder(const QString &folder)
{
    moduleFolder() = folder;
}

bool openDialog(QWidget *parent, const Job &job, QString *why)
{
    if (!module().openDialog) {
        if (why)
            *why = unavailable();
        return false;
    }
    module().openDialog(parent, job);
    return true;
}

bool printTo(QPrinter &printer, const Job &job, QString *message)
{
    if (!module().printTo) {
        if (message)
            *message = unavailable();
        return false;
    }
    return module().printTo(printer, job, message);
}

} // namespace printing
