// SPDX-License-Identifier: GPL-3.0-or-later
// Paper for the class, read back as a reader of PDFs sees it: the numbers and the answers
// through pdftotext, the dots and the margins through pdftoppm's pixels; files that cannot be
// written fail whole, with a message. (The print window itself: tst_printwindow.)
#include "capitals.h"
#include "flagpicture.h"
#include "paperpages.h"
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

using harness::Windows;


using namespace paperpages;


// Each test builds a PrintWindow from inputs(), sets its boxes with choose(), saves through
// saveTo() and judges the file on disk against w.page(), the page the window says it made. Enums
// cross the data tables as int and are cast back in the test; the boxes hold the same ints as item
// data, so one value serves both for choosing and for comparing.
class TestPaper : public QObject {
    Q_OBJECT
private slots:
    // A QSKIP here skips every test of the class, so the functions below can count on both tools
    // being there.
    void initTestCase()
    {
        if (!prepare())
            QSKIP("pdftotext and pdftoppm (poppler-utils) are needed: scripts/install-deps installs them");
    }

    void pages_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("questions");
        // Three sheets, two editions and three regions make 18 rows; the two blank maps of the
        // whole continent are left out, so 16 remain, and the capitals below bring them to 20.
        for (auto sheet : {paper::Sheet::Blank, paper::Sheet::Key, paper::Sheet::Revision})
            for (auto edition : {quiz::Edition::Africa1993, quiz::Edition::Today})
                for (auto region : {quiz::Region::West, quiz::Region::East, quiz::Region::All}) {
                    if (region == quiz::Region::All && sheet == paper::Sheet::Blank)
                        continue; // the key shows the blank map's numbers over the whole continent too
                    QTest::addRow("%d-%s-%s", int(sheet), edition == quiz::Edition::Today ? "today" : "1993",
                                  quiz::regionKey(region).data())
                        << int(sheet) << int(edition) << int(region) << int(paper::Questions::Countries);
                }
        // The capitals: the key and the revision write them; Bujumbura and Gitega by the edition.
        const auto capitals = int(paper::Questions::Capitals);
        QTest::newRow("capitals-blank-today-west") << int(paper::Sheet::Blank) << int(quiz::Edition::Today) << int(quiz::Region::West) << capitals;
        QTest::newRow("capitals-key-1993-all") << int(paper::Sheet::Key) << int(quiz::Edition::Africa1993) << int(quiz::Region::All) << capitals;
        QTest::newRow("capitals-key-today-east") << int(paper::Sheet::Key) << int(quiz::Edition::Today) << int(quiz::Region::East) << capitals;
        QTest::newRow("capitals-revision-today-west") << int(paper::Sheet::Revision) << int(quiz::Edition::Today) << int(quiz::Region::West) << capitals;
    }
    // Each kind of page, saved through the window as the user would save it.
    void pages()
    {
        QFETCH(int, sheet);
        QFETCH(int, edition);
        QFETCH(int, region);
        QFETCH(int, questions);
        const auto e = quiz::Edition(edition);
        const auto r = quiz::Region(region);
        const std::vector<int> countries = quiz::regionCountries(r, e);
        // The revision: three of the region's and one outside it, which the page leaves out;
        // South Sudan where today's map has it.
        std::vector<int> missed{countries[1], countries[4], countries.back()};
        // Copied before the country from outside is added, so it holds just what the page should
        // list. Indexes 1, 4 and the last are three different countries only if the region has at
        // least six.
        std::vector<int> expected = missed;
        if (r != quiz::Region::North)
            missed.push_back(quiz::regionCountries(quiz::Region::North, e).front());
        // Over the whole continent the northern country is no outsider: the page must list all
        // four, where a page of the West or the East lists three.
        if (r == quiz::Region::All)
            expected = missed;
        PrintWindow w(inputs(e, r, missed));
        // Read before anything is chosen: the window must open on the edition and the region its
        // inputs gave it. The test never sets these two boxes itself.
        QCOMPARE(w.region->currentData().toInt(), region);
        QCOMPARE(w.edition->currentData().toInt(), edition);
        choose(w.sheet, sheet);
        choose(w.questions, questions);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        QVERIFY(w.saveTo(path));
        QVERIFY2(w.status->text().contains(path), qPrintable(w.status->text()));
        // Only the revision is limited to the missed countries; the blank map and the key must
        // carry every country of the region in that edition.
        checkPage(path, w.page(), paper::Sheet(sheet) == paper::Sheet::Revision ? expected : countries);
    }

    void revisionToWrite_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("questions");
        QTest::newRow("countries-1993-west") << int(quiz::Edition::Africa1993) << int(quiz::Region::West) << int(paper::Questions::Countries);
        QTest::newRow("countries-today-all") << int(quiz::Edition::Today) << int(quiz::Region::All) << int(paper::Questions::Countries);
        QTest::newRow("capitals-today-east") << int(quiz::Edition::Today) << int(quiz::Region::East) << int(paper::Questions::Capitals);
    }
    // The revision sheet that asks for the names: its countries numbered on the map as before,
    // a line to write on after each number, no name, capital or flag printed; the title says so.
    void revisionToWrite()
    {
        QFETCH(int, edition);
        QFETCH(int, region);
        QFETCH(int, questions);
        const auto e = quiz::Edition(edition);
        const std::vector<int> countries = quiz::regionCountries(quiz::Region(region), e);
        // All four lie inside the region, so the whole list is expected on the page, with nothing
        // to leave out as in pages(). They are four different countries only if the region has at
        // least seven.
        const std::vector<int> missed{countries[0], countries[2], countries[5], countries.back()};
        PrintWindow w(inputs(e, quiz::Region(region), missed));
        choose(w.sheet, int(paper::Sheet::Revision));
        choose(w.questions, questions);
        w.toWrite->setChecked(true);
        QVERIFY(w.page().toWrite);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fiche.pdf"));
        QVERIFY(w.saveTo(path));
        checkPage(path, w.page(), missed);
        const QString text = plainText(path);
        QVERIFY2(text.contains(QStringLiteral("à compléter")), qPrintable(text));
        QVERIFY2(text.contains(questions == int(paper::Questions::Capitals) ? QStringLiteral("la capitale du pays de son numéro")
                                                                            : QStringLiteral("le nom du pays de son numéro")),
                 qPrintable(text));
        // Checked for both kinds of question: a capital on the sheet would give the answer to one
        // and a strong hint to the other.
        for (int n : missed)
            QVERIFY2(!text.contains(QString::fromUtf8(quiz::capitalName(n, e, quiz::Language::French))), qPrintable(text));
        // Lines, not flags: no colour at the end of any line.
        const QImage image = pixels(path, 144);
        // The layout counts in points, 72 to the inch, and the image has 144 pixels to the inch,
        // so positions and sizes are doubled: a box 20 points wide at x = 100 covers 40 pixels
        // from x = 200. A black or grey writing line has next to no saturation; the limit of 60
        // out of 255 leaves room for smoothing at its edges.
        for (const paper::Entry &entry : paper::layout(w.page()).entries) {
            const QRectF f = paper::flagBox(entry);
            const QRect box = QRectF(f.topLeft() * 2, f.size() * 2).toRect();
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    QVERIFY2(QColor(image.pixel(x, y)).hsvSaturation() < 60, qPrintable(name(entry.country, e)));
        }
        // Unticked, the same sheet names them again.
        w.toWrite->setChecked(false);
        // Saved to the same path on purpose: the save must replace the earlier PDF, or checkPage
        // would read the sheet without names.
        QVERIFY(w.saveTo(path));
        checkPage(path, w.page(), missed);
    }

    void paperSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("sheet");
        QTest::newRow("A4 blank") << int(QPageSize::A4) << int(paper::Sheet::Blank);
        QTest::newRow("Letter blank") << int(QPageSize::Letter) << int(paper::Sheet::Blank);
        QTest::newRow("Letter key") << int(QPageSize::Letter) << int(paper::Sheet::Key);
    }
    // The whole map of today's 54 countries and its list inside the margins, on both papers;
    // the file small enough to mail.
    void paperSizes()
    {
        QFETCH(int, size);
        QFETCH(int, sheet);
        PrintWindow w(inputs(quiz::Edition::Today, quiz::Region::All));
        choose(w.paperSize, size);
        choose(w.sheet, sheet);
        QTemporaryDir dir;
        // With QUELMAR_PAPER_OUT set, the PDFs stay in that folder to be looked at; otherwise they
        // go with the temporary folder when the test ends.
        const QString out = qEnvironmentVariable("QUELMAR_PAPER_OUT");
        const QString path = (out.isEmpty() ? dir.path() : out) + QStringLiteral("/continent-%1.pdf").arg(size);
        QVERIFY(w.saveTo(path));
        QVERIFY2(QFileInfo(path).size() < 2 * 1024 * 1024, qPrintable(QString::number(QFileInfo(path).size())));
        const paper::Page page = w.page();
        checkPage(path, page, quiz::editionCountries(quiz::Edition::Today));
        const paper::Layout l = paper::layout(page);
        // In points, A4 is 595 by 842 and Letter 612 by 792. Both sides are rounded to whole
        // points, so a fraction lost in writing the PDF does not fail the test.
        const QSizeF expected = QPageSize(QPageSize::PageSizeId(size)).size(QPageSize::Point);
        QCOMPARE(readWords(path).page.toSize(), expected.toSize());
        // One point of slack on each side, for the rounding of the boxes read back. A word must
        // lie wholly inside, not merely touch the content.
        const QRectF inside = l.content.adjusted(-1, -1, 1, 1);
        for (const Word &word : readWords(path).words)
            QVERIFY2(inside.contains(word.box), qPrintable(word.text));
        QVERIFY(inside.contains(l.map));
        // Not one dark pixel in the margins.
        const QImage image = pixels(path, 72);
        // At 72 pixels to the inch a pixel is a point, so its centre (x + 0.5, y + 0.5) compares
        // with the layout without scaling. Greys from 250 up pass as white paper.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!inside.contains(QPointF(x + 0.5, y + 0.5)) && qGray(image.pixel(x, y)) < 250)
                    QFAIL(qPrintable(QStringLiteral("ink in the margin at %1, %2").arg(x).arg(y)));
    }

    void paperForLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("size");
        // The country decides, not the language: fr_FR gets A4 but fr_CA Letter, en_GB A4 but
        // en_US Letter. The C locale, which names no country, falls to A4.
        QTest::newRow("fr_FR") << "fr_FR" << int(QPageSize::A4);
        QTest::newRow("fr_SN") << "fr_SN" << int(QPageSize::A4);
        QTest::newRow("en_GB") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("C") << "C" << int(QPageSize::A4);
        QTest::newRow("en_US") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("fr_CA") << "fr_CA" << int(QPageSize::Letter);
        QTest::newRow("es_MX") << "es_MX" << int(QPageSize::Letter);
    }
    void paperForLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, size);
        QCOMPARE(int(paper::paperFor(QLocale(locale))), size);
        // A QLocale built without a name is the current default, so it must be taken before
        // setDefault. The guard puts it back even when a check returns early, and later rows start
        // from the same locale.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto back = qScopeGuard([&] { QLocale::setDefault(before); });
        // No paper is chosen here, so the size the page reports is the window's own choice from
        // the default locale.
        PrintWindow w(inputs(quiz::Edition::Africa1993, quiz::Region::All));
        QCOMPARE(w.page().size, QPageSize::PageSizeId(size));
    }

    void writeFailures_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"pipe", "folder", "device", "read-only folder", "full disk"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    // Nothing half-written, whatever lies where the PDF goes: a message, and what was there kept.
    void writeFailures()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("page.pdf"));
        // Declared after dir, so it is destroyed first, before the temporary folder that holds the
        // mount point is removed.
        std::unique_ptr<Mount> mount;
        QString folder = dir.path();
        if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("device")) {
            // Every write to /dev/full fails as if the disk had no room left. The folder compared
            // below stays the temporary one, which must remain empty.
            path = QStringLiteral("/dev/full");
        } else if (kind == QLatin1String("read-only folder")) {
            folder = dir.filePath(QStringLiteral("ro"));
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            if (QFileInfo(folder).isWritable() || ::access(QFile::encodeName(folder).constData(), W_OK) == 0) {
                // Permissions do not stop the superuser: a file system mounted read-only does.
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                mount = std::make_unique<Mount>(folder, QStringLiteral("ro,size=4m"));
                if (!mount->mounted)
                    QSKIP("the folder stays writable (superuser) and no read-only file system can be mounted here");
            }
            path = folder + QStringLiteral("/page.pdf");
        } else {
            folder = dir.filePath(QStringLiteral("small"));
            // The row holds only while the key of the whole continent takes more room than these
            // 96 KB; a PDF that fitted would be saved, and the test would fail.
            mount = std::make_unique<Mount>(folder, QStringLiteral("size=96k"));
            if (!mount->mounted)
                QSKIP("mounting a small tmpfs is not allowed here (needs the superuser): the full disk is not tried");
            path = folder + QStringLiteral("/page.pdf");
            // An earlier sheet is there, and must stay whole.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("earlier sheet");
            old.close();
        }
        // Hidden shows a temporary file whose name starts with a dot, and System lists the pipe,
        // which QDir otherwise leaves out. Taken after the setting up, so that only what saveTo
        // does can change it.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        PrintWindow w(inputs(quiz::Edition::Today, quiz::Region::All));
        choose(w.sheet, int(paper::Sheet::Key));
        // Set up after the window and its choices, so that the one warning expected is the save's.
        WarningCatcher warnings;
        QVERIFY(!w.saveTo(path));
        QVERIFY2(w.status->text().contains(path) && w.status->text().contains(QStringLiteral("rien n'"), Qt::CaseInsensitive),
                 qPrintable(w.status->text()));
        // The window is never shown, so isVisible() would be false whatever happened; isHidden()
        // tells whether the label itself was left hidden.
        QVERIFY(!w.status->isHidden());
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), before);
        // The listing compares names alone: a regular file put in the pipe's place under the same
        // name would pass it, so the kind of file is checked too.
        if (kind == QLatin1String("pipe"))
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
        // Here too the name alone proves little: an emptied or half-written page.pdf would still
        // be listed, so the earlier sheet is read back byte for byte.
        if (kind == QLatin1String("full disk")) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("earlier sheet"));
        }
    }
};

QTEST_MAIN(TestPaper)
#include "tst_paper.moc"
