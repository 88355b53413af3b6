// SPDX-License-Identifier: GPL-3.0-or-later
// Paper read back as a reader of PDFs sees it (pdftotext's words, pdftoppm's pixels), and the
// print window's inputs, for the tests of the pages and of the window.
#pragma once

#include "flagpicture.h"
#include "harness.h"
#include "maps.h"
#include "printdesk.h"
#include "printing.h"
#include "printwindow.h"
#include "regionmenu.h"
#include "warnings.h"
#include <QAccessible>
#include <QCheckBox>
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
#include <sys/stat.h>

namespace paperpages {

struct Word {
    QString text;
    QRectF box;
};

struct Read {
    QSizeF page;
    std::vector<Word> words;
};

inline bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

inline QByteArray run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    return p.readAllStandardOutput();
}

inline QString unescape(QString s)
{
    s.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&apos;"), QLatin1String("'"));
    return s.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The words of the first page with their boxes, in points, as pdftotext finds them.
inline Read readWords(const QString &pdf)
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

inline QString plainText(const QString &pdf)
{
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
}

// The first page in pixels, `dpi` to the inch.
inline QImage pixels(const QString &pdf, int dpi)
{
    const QString out = pdf + QStringLiteral(".page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                     QStringLiteral("-f"), QStringLiteral("1"), pdf, out});
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

inline QString name(int n, quiz::Edition edition)
{
    return QString::fromUtf8(quiz::country(n, edition).caption).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

// The dot's centre on the page, from the board's table and the page's map frame.
inline QPointF dotOnPage(int n, quiz::Edition edition, const paper::Layout &l)
{
    const quiz::Country &c = quiz::country(n, edition);
    return l.map.topLeft() + (QPointF(c.dotLeft + 4.5, c.dotTop + 8.5) - l.view.topLeft()) * l.scale;
}

inline bool isInteger(const QString &s)
{
    bool ok = false;
    s.toInt(&ok);
    return ok;
}

// Everything a page must show, checked on the PDF itself: its size, its title, each number
// once on the map beside the dot of its country, and once in the list with a line or the
// answer; no number over another or over a dot; every dot drawn where its country lies. A
// page with lines to write on names none of its countries.
inline void checkPage(const QString &pdf, const paper::Page &page, const std::vector<int> &expected)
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
    const bool toWrite = page.sheet == paper::Sheet::Blank || (page.sheet == paper::Sheet::Revision && page.toWrite);
    if (toWrite)
        for (int c : expected)
            QVERIFY2(!plainText(pdf).contains(name(c, page.edition)), qPrintable(name(c, page.edition)));
    for (const auto &[number, answer] : answers) {
        if (toWrite) {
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
    if (!toWrite)
        QCOMPARE(named, wanted);

    // The revision sheet's flags, in colour at the end of each line.
    if (page.sheet == paper::Sheet::Revision && !toWrite && flagdrawings::available())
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

inline PaperInputs inputs(quiz::Edition edition, quiz::Region region, std::vector<int> missed = {}, std::vector<int> due = {})
{
    return {edition, region, paper::Questions::Countries, [due](quiz::Edition) { return due; }, [missed] { return missed; }, [](quiz::Edition e) { return maps::pictures(e); }};
}

inline void choose(QComboBox *box, int data)
{
    const int i = box->findData(data);
    QVERIFY(i >= 0);
    box->setCurrentIndex(i);
}

inline QString accessibleName(QWidget *w)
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

// The printing module beside the program, a quiet platform; false without poppler's readers.
inline bool prepare()
{
    harness::quietPlatform();
    printing::setModuleFolder(QStringLiteral(QUELMAR_BUILD_DIR)); // the module beside the program
    return havePoppler();
}

} // namespace paperpages
