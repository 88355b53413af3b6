// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module: the only code that links Qt Print Support.
#include "printing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {

// The printer of a window, kept so that the dialog's choices stay for its next page.
class KeptPrinter : public QObject {
public:
    // A child of the window, so it is deleted with it.
    explicit KeptPrinter(QObject *owner) : QObject(owner), printer(QPrinter::HighResolution)
    {
        // The name is the key by which quelmar_open_print_dialog() finds this object again.
        setObjectName(QStringLiteral("quelmarPrinter"));
    }
    QPrinter printer;
};

} // namespace

extern "C" Q_DECL_EXPORT bool quelmar_print_to(QPrinter &printer, const printing::Job &job, QString *message)
{
    QPageSize::PageSizeId size = job.size;
    // A job for A4 on a printer set to Letter is painted for Letter; on one set to A3 it keeps the
    // job's A4.
    const QPageSize::PageSizeId chosen = printer.pageLayout().pageSize().id();
    if (chosen == QPageSize::A4 || chosen == QPageSize::Letter)
        size = chosen; // the dialog's paper, when the page knows how to fill it
    // With the full page and 72 dots per inch, the painter's origin is the paper's corner and one
    // unit is one point.
    printer.setFullPage(true);
    printer.setResolution(72);
    QPainter p;
    // When begin() fails nothing is painted; otherwise the comma runs paint() first and end()
    // gives the result.
    const bool printed = p.begin(&printer) && (job.paint(p, size), p.end());
    if (message)
        *message = printed ? QCoreApplication::translate("PrintWindow", "Envoyé à l'imprimante %1")
                                 .arg(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName())
                           : QCoreApplication::translate("PrintWindow", "L'imprimante %1 ne peut pas imprimer.").arg(printer.printerName());
    return printed;
}

extern "C" Q_DECL_EXPORT void quelmar_open_print_dialog(QWidget *parent, const printing::Job &job)
{
    // KeptPrinter has no Q_OBJECT, so it is looked for by name and cast.
    auto *kept = parent->findChild<QObject *>(QStringLiteral("quelmarPrinter"), Qt::FindDirectChildrenOnly);
    QPrinter &printer = kept ? static_cast<KeptPrinter *>(kept)->printer : (new KeptPrinter(parent))->printer;
    printer.setPageSize(QPageSize(job.size));
    printer.setDocName(job.docName);
    auto *dialog = new QPrintDialog(&printer, parent);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog returns at once, so the job is copied; the printer can be held by reference
    // because it belongs to the window.
    QObject::connect(dialog, &QDialog::accepted, parent, [&printer, job] {
        QString message;
        const bool ok = quelmar_print_to(printer, job, &message);
        if (job.done)
            job.done(ok, message);
    });
    dialog->open();
}
