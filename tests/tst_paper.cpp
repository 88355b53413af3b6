// SPDX-License-Identifier: GPL-3.0-or-later
// Paper for the class, read back as a reader of PDFs sees it: the numbers and the answers
// through pdftotext, the dots and the margins through pdftoppm's pixels; files that cannot be
// written fail whole, with a message; the window is used by keys alone, and opened from the
// main window's popup, after a real game.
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

using harness::Windows;

namespace {

struct Word {
    QString text;
    QRectF box;
};

struct Read {
    QSizeF page;
    std::vector<Word> words;
};

bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

QByteArray run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    return p.readAllStandardOutput();
}

QString unescape(QString s)
{
    s.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&apos;"), QLatin1String("'"));
    return s.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The words of the first page with their boxes, in points, as pdftotext finds them.
Read readWords(const QString &pdf)
{
    const QString html = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")}));
    Read r;
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    if (const auto m = page.match(html); m.hasMatch())
        r.page = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        r.words.push_back({unescape(m.captured(5)), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return r;
}

QString plainText(const QString &pdf)
{
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
}

// The first page in pixels, `dpi` to the inch.
QImage pixels(const QString &pdf, int dpi)
{
    const QString out = pdf + QStringLiteral(".page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                     QStringLiteral("-f"), QStringLiteral("1"), pdf, out});
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString name(int n, quiz::Edition edition)
{
    return QString::fromUtf8(quiz::country(n, edition).caption).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

// The dot's centre on the page, from the board's table and the page's map frame.
QPointF dotOnPage(int n, quiz::Edition edition, const paper::Layout &l)
{
    const quiz::Country &c = quiz::country(n, edition);
    return l.map.topLeft() + (QPointF(c.dotLeft + 4.5, c.dotTop + 8.5) - l.view.topLeft()) * l.scale;
}

bool isInteger(const QString &s)
{
    bool ok = false;
    s.toInt(&ok);
    return ok;
}

// Everything a page must show, checked on the PDF itself: its size, its title, each number
// once on the map beside the dot of its country, and once in the list with a line or the
// answer; no number over another or over a dot; every dot drawn where its country lies.
void checkPage(const QString &pdf, const paper::Page &page, const std::vector<int> &expected)
{
    const paper::Layout l = paper::layout(page);
    const Read read = readWords(pdf);
    QCOMPARE(read.page.toSize(), l.page.toSize());
    QVERIFY2(plainText(pdf).contains(paper::title(page)), qPrintable(paper::title(page)));
    QVERIFY(plainText(pdf).contains(QStringLiteral("Natural Earth")));
    const int n = int(expected.size());
    QCOMPARE(int(l.entries.size()), n);

    // The map's numbers.
    std::map<int, QRectF> onMap;
    for (const Word &w : read.words)
        if (l.map.contains(w.box.center()) && isInteger(w.text)) {
            QVERIFY2(!onMap.count(w.text.toInt()), qPrintable(QStringLiteral("number %1 twice on the map").arg(w.text)));
            onMap[w.text.toInt()] = w.box;
        }
    QCOMPARE(int(onMap.size()), n);
    QCOMPARE(onMap.begin()->first, 1);
    QCOMPARE(onMap.rbegin()->first, n);
    for (auto a = onMap.begin(); a != onMap.end(); ++a)
        for (auto b = std::next(a); b != onMap.end(); ++b)
            QVERIFY2(!a->second.intersects(b->second), qPrintable(QStringLiteral("%1 covers %2").arg(a->first).arg(b->first)));

    // The list: each number once, then its line (nothing written) or its answer.
    std::map<int, QString> answers;
    for (const paper::Entry &e : l.entries) {
        // The number first, then the answer's words line by line.
        std::vector<Word> inLine;
        for (const Word &w : read.words)
            if (e.line.contains(w.box.center()))
                inLine.push_back(w);
        std::sort(inLine.begin(), inLine.end(), [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
        if (!inLine.empty())
            std::sort(inLine.begin() + 1, inLine.end(), [](const Word &a, const Word &b) {
                return std::abs(a.box.top() - b.box.top()) > 2 ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
            });
        QStringList words;
        for (const Word &w : inLine)
            words << w.text;
        QVERIFY2(!words.isEmpty() && words.first() == QStringLiteral("%1.").arg(e.number), qPrintable(words.join(' ')));
        answers[e.number] = words.mid(1).join(QLatin1Char(' '));
    }
    std::multiset<QString> named, wanted;
    for (int c : expected)
        wanted.insert(paper::answer(c, page));
    std::map<QString, int> country;
    for (int c : expected)
        country[paper::answer(c, page)] = c;
    const QImage image = pixels(pdf, 144);
    QCOMPARE(image.size(), (l.page * 2).toSize());
    for (const auto &[number, answer] : answers) {
        if (page.sheet == paper::Sheet::Blank) {
            QVERIFY2(answer.isEmpty(), qPrintable(answer));
            continue;
        }
        named.insert(answer);
        QVERIFY2(country.count(answer), qPrintable(answer));
        // The number on the map lies by the dot of the country the list names for it.
        const QPointF dot = dotOnPage(country[answer], page.edition, l);
        const QRectF box = onMap[number];
        const qreal dx = std::max({box.left() - dot.x(), 0.0, dot.x() - box.right()});
        const qreal dy = std::max({box.top() - dot.y(), 0.0, dot.y() - box.bottom()});
        QVERIFY2(std::hypot(dx, dy) < 45, qPrintable(QStringLiteral("%1 far from %2").arg(number).arg(answer)));
    }
    if (page.sheet != paper::Sheet::Blank)
        QCOMPARE(named, wanted);

    // The revision sheet's flags, in colour at the end of each line.
    if (page.sheet == paper::Sheet::Revision && flagdrawings::available())
        for (const paper::Entry &e : l.entries) {
            const QRectF f = paper::flagBox(e);
            const QRect box = QRectF(f.topLeft() * 2, f.size() * 2).toRect().adjusted(2, 2, -2, -2);
            int coloured = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    coloured += QColor(image.pixel(x, y)).hsvSaturation() > 100;
            QVERIFY2(coloured > box.width() * box.height() / 4, qPrintable(QStringLiteral("no flag for %1").arg(name(e.country, page.edition))));
        }

    // The dots, in pixels: white inside a dark ring, at the countries' places, under no number.
    for (int c : expected) {
        const QPointF dot = dotOnPage(c, page.edition, l);
        for (const auto &[number, box] : onMap)
            QVERIFY2(!box.contains(dot), qPrintable(QStringLiteral("%1 covers the dot of %2").arg(number).arg(name(c, page.edition))));
        const QPoint centre = (dot * 2).toPoint();
        QVERIFY2(qGray(image.pixel(centre)) > 230, qPrintable(name(c, page.edition)));
        int dark = 0;
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * M_PI / 4;
            const QPoint ring = (dot * 2 + QPointF(std::cos(a), std::sin(a)) * l.dotRadius * 2).toPoint();
            int darkest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    darkest = std::min(darkest, qGray(image.pixel(ring + QPoint(dx, dy))));
            dark += darkest < 110;
        }
        QVERIFY2(dark >= 5, qPrintable(QStringLiteral("no ring at %1").arg(name(c, page.edition))));
    }
}

PaperInputs inputs(quiz::Edition edition, quiz::Region region, std::vector<int> missed = {}, std::vector<int> due = {})
{
    return {edition, region, paper::Questions::Countries, [due](quiz::Edition) { return due; }, [missed] { return missed; }, [](quiz::Edition e) { return maps::pictures(e); }};
}

void choose(QComboBox *box, int data)
{
    const int i = box->findData(data);
    QVERIFY(i >= 0);
    box->setCurrentIndex(i);
}

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// A small file system mounted for one test; nothing when the machine does not allow it.
struct Mount {
    QString path;
    bool mounted = false;
    Mount(const QString &where, const QString &options) : path(where)
    {
        QDir().mkpath(where);
        mounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                                                             QStringLiteral("tmpfs"), where}) == 0;
    }
    ~Mount()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {path});
    }
};

} // namespace

class TestPaper : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        harness::quietPlatform();
        printing::setModuleFolder(QStringLiteral(QUELMAR_BUILD_DIR)); // the module beside the program
        if (!havePoppler())
            QSKIP("pdftotext and pdftoppm (poppler-utils) are needed: scripts/install-deps installs them");
    }

    void pages_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("questions");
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
        std::vector<int> expected = missed;
        if (r != quiz::Region::North)
            missed.push_back(quiz::regionCountries(quiz::Region::North, e).front());
        if (r == quiz::Region::All)
            expected = missed;
        PrintWindow w(inputs(e, r, missed));
        QCOMPARE(w.region->currentData().toInt(), region);
        QCOMPARE(w.edition->currentData().toInt(), edition);
        choose(w.sheet, sheet);
        choose(w.questions, questions);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        QVERIFY(w.saveTo(path));
        QVERIFY2(w.status->text().contains(path), qPrintable(w.status->text()));
        checkPage(path, w.page(), paper::Sheet(sheet) == paper::Sheet::Revision ? expected : countries);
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
        const QString out = qEnvironmentVariable("QUELMAR_PAPER_OUT");
        const QString path = (out.isEmpty() ? dir.path() : out) + QStringLiteral("/continent-%1.pdf").arg(size);
        QVERIFY(w.saveTo(path));
        QVERIFY2(QFileInfo(path).size() < 2 * 1024 * 1024, qPrintable(QString::number(QFileInfo(path).size())));
        const paper::Page page = w.page();
        checkPage(path, page, quiz::editionCountries(quiz::Edition::Today));
        const paper::Layout l = paper::layout(page);
        const QSizeF expected = QPageSize(QPageSize::PageSizeId(size)).size(QPageSize::Point);
        QCOMPARE(readWords(path).page.toSize(), expected.toSize());
        const QRectF inside = l.content.adjusted(-1, -1, 1, 1);
        for (const Word &word : readWords(path).words)
            QVERIFY2(inside.contains(word.box), qPrintable(word.text));
        QVERIFY(inside.contains(l.map));
        // Not one dark pixel in the margins.
        const QImage image = pixels(path, 72);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!inside.contains(QPointF(x + 0.5, y + 0.5)) && qGray(image.pixel(x, y)) < 250)
                    QFAIL(qPrintable(QStringLiteral("ink in the margin at %1, %2").arg(x).arg(y)));
    }

    void paperForLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("size");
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
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto back = qScopeGuard([&] { QLocale::setDefault(before); });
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
        std::unique_ptr<Mount> mount;
        QString folder = dir.path();
        if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("device")) {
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
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        PrintWindow w(inputs(quiz::Edition::Today, quiz::Region::All));
        choose(w.sheet, int(paper::Sheet::Key));
        WarningCatcher warnings;
        QVERIFY(!w.saveTo(path));
        QVERIFY2(w.status->text().contains(path) && w.status->text().contains(QStringLiteral("rien n'"), Qt::CaseInsensitive),
                 qPrintable(w.status->text()));
        QVERIFY(!w.status->isHidden());
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), before);
        if (kind == QLatin1String("pipe"))
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
        if (kind == QLatin1String("full disk")) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("earlier sheet"));
        }
    }

    // Every control has a name and Tab reaches each in turn; the keys alone choose and save.
    void keyboard()
    {
        PrintWindow w(inputs(quiz::Edition::Africa1993, quiz::Region::All, {3, 7, 48}));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        choose(w.sheet, int(paper::Sheet::Revision));
        QVERIFY(w.source->isEnabled());
        const QList<QWidget *> controls{w.sheet, w.edition, w.region, w.questions, w.source, w.paperSize,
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

QTEST_MAIN(TestPaper)
#include "tst_paper.moc"
