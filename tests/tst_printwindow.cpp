// SPDX-License-Identifier: GPL-3.0-or-later
// The print window: used by keys alone, printing through the module, opened from the main
// window's popup after a real game, and kept while open.
#include "flagpicture.h"
#include "harness.h"
#include "maps.h"
#include "printdesk.h"
#include "printing.h"
#include "printwindow.h"
#include "regionmenu.h"
#include "warnings.h"
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <sys/stat.h>
#include "paperpages.h"

using harness::Windows;
using namespace paperpages;

class TestPrintWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!prepare())
            QSKIP("pdftotext and pdftoppm (poppler-utils) are needed: scripts/install-deps installs them");
    }

    // Every control has a name and Tab reaches each in turn; the keys alone choose and save.
    void keyboard()
    {
        PrintWindow w(inputs(quiz::Edition::Africa1993, quiz::Region::All, {3, 7, 48}));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        choose(w.sheet, int(paper::Sheet::Revision));
        QVERIFY(w.source->isEnabled());
        QVERIFY(w.toWrite->isEnabled());
        const QList<QWidget *> controls{w.sheet, w.edition, w.region, w.questions, w.source, w.toWrite, w.paperSize,
                                        w.saveButton, w.printButton, w.closeButton};
        for (QWidget *c : controls)
            QVERIFY2(!accessibleName(c).isEmpty(), qPrintable(c->objectName()));
        QVERIFY(accessibleName(w.saveButton).contains(QStringLiteral("PDF")));
        w.sheet->setFocus();
        QSet<QWidget *> reached;
        for (int i = 0; i < 20; ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QWidget *c : controls)
            QVERIFY2(reached.contains(c), qPrintable(c->objectName()));
        // Alt and its letter ask for the names to write; the preview says so.
        QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(w.toWrite->isChecked()); // a button's letter presses it a moment later
        QVERIFY2(w.preview->accessibleDescription().startsWith(QStringLiteral("Afrique — fiche de révision à compléter")),
                 qPrintable(w.preview->accessibleDescription()));
        // Down on the region's box picks the next region; the preview follows.
        choose(w.sheet, int(paper::Sheet::Blank));
        w.region->setFocus();
        QTest::keyClick(w.region, Qt::Key_Down);
        QCOMPARE(w.page().region, quiz::Region::North);
        QVERIFY(w.preview->accessibleDescription().startsWith(QStringLiteral("Afrique du Nord — carte muette")));
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    // A revision sheet with nothing to revise is not made.
    void emptyRevision()
    {
        PrintWindow w(inputs(quiz::Edition::Africa1993, quiz::Region::West, {14})); // Sudan lies in the north
        choose(w.sheet, int(paper::Sheet::Revision));
        QVERIFY(!w.saveButton->isEnabled());
        QVERIFY(!w.printButton->isEnabled());
        QVERIFY(!w.status->text().isEmpty());
        choose(w.region, int(quiz::Region::North));
        QVERIFY(w.saveButton->isEnabled());
    }

    // Printing: the dialog opens without blocking, and the page goes to the printer chosen.
    void printing()
    {
        PrintWindow w(inputs(quiz::Edition::Africa1993, quiz::Region::West));
        w.show();
        w.printClick();
        auto *dialog = w.findChild<QPrintDialog *>(QStringLiteral("printDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        dialog->reject();
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        QVERIFY(w.printTo(printer));
        paper::Page page = w.page();
        page.size = QPageSize::Letter; // the printer's paper
        checkPage(printer.outputFileName(), page, quiz::regionCountries(quiz::Region::West, quiz::Edition::Africa1993));
    }

    // As a teacher would: "Imprimer..." from the popup after a game of West Africa with three
    // misses; the window starts from the game's edition and region, and the revision sheet
    // lists the three.
    void fromTheGame()
    {
        Windows w;
        w.f().Region1->entry(quiz::Region::West)->trigger();
        w.press(w.f().re_commencer);
        std::vector<int> passed;
        for (int i = 0; i < 100 && w.game().phase() == quiz::Phase::Asking; ++i) {
            if (passed.size() < 3) {
                passed.push_back(w.asked());
                w.press(w.f().boutonPasse);
            } else {
                w.clickDot(w.asked());
            }
        }
        QCOMPARE(w.game().phase(), quiz::Phase::Finished);
        QCOMPARE(int(w.game().missed().size()), 3);
        QAction *entry = w.f().PopupMenu1->findChild<QAction *>(QStringLiteral("Imprimer1"));
        if (!entry)
            for (QAction *a : w.f().PopupMenu1->actions())
                if (a->objectName() == QLatin1String("Imprimer1"))
                    entry = a;
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("Imprimer..."));
        entry->trigger();
        PrintWindow *print = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<PrintWindow *>(top); p && p->isVisible())
                print = p;
        QVERIFY(print);
        QCOMPARE(print->page().region, quiz::Region::West);
        QCOMPARE(print->page().edition, w.f().edition());
        QCOMPARE(print->focusWidget(), print->sheet);

        const QString out = qEnvironmentVariable("QUELMAR_PAPER_OUT"); // the README's pictures
        QTemporaryDir dir;
        const QString folder = out.isEmpty() ? dir.path() : out;
        choose(print->sheet, int(paper::Sheet::Blank));
        QVERIFY(print->saveTo(folder + QStringLiteral("/carte-muette-west.pdf")));
        choose(print->sheet, int(paper::Sheet::Key));
        QVERIFY(print->saveTo(folder + QStringLiteral("/corrige-west.pdf")));
        choose(print->sheet, int(paper::Sheet::Revision));
        QCOMPARE(print->source->currentIndex(), 0);
        const QString revision = folder + QStringLiteral("/fiche-de-revision-west.pdf");
        QVERIFY(print->saveTo(revision));
        if (!out.isEmpty())
            print->grab().save(out + QStringLiteral("/window.png"));
        std::vector<int> sorted = passed;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> listed = print->page().revision;
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, sorted);
        checkPage(revision, print->page(), passed);
        // Gone with the main window.
        QPointer<PrintWindow> watch(print);
        w.app.reset();
        QVERIFY(!watch);
    }

    // Opened again while open, the window keeps what was chosen in it; closed by Esc and opened
    // again, it starts afresh from the game's choices. It stays over the main window.
    void keptWhileOpen()
    {
        Windows w;
        PrintDesk &desk = w.app->printDesk();
        w.f().Region1->entry(quiz::Region::North)->trigger();
        w.f().PopupMenu1->Imprimer1->trigger();
        QPointer<PrintWindow> first = desk.printWindow();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowHandle()->transientParent(), w.win());
        QCOMPARE(first->page().region, quiz::Region::North);
        choose(first->region, int(quiz::Region::South));
        w.f().PopupMenu1->Imprimer1->trigger();
        QCOMPARE(desk.printWindow(), first.get());
        QCOMPARE(first->page().region, quiz::Region::South);

        QTest::keyClick(first->region, Qt::Key_Escape);
        QVERIFY(!first->isVisible());
        w.f().Region1->entry(quiz::Region::West)->trigger();
        w.f().PopupMenu1->Imprimer1->trigger();
        QVERIFY(!first); // the closed one is let go
        PrintWindow *again = desk.printWindow();
        QVERIFY(again && again->isVisible());
        QCOMPARE(again->page().region, quiz::Region::West);
        QCOMPARE(again->focusWidget(), again->sheet);
    }
};

QTEST_MAIN(TestPrintWindow)
#include "tst_printwindow.moc"
