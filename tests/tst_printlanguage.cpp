// SPDX-License-Identifier: GPL-3.0-or-later
// The print window and its pages in English, Portuguese and Arabic: the window says all its
// texts again on a change of language and keeps its choices; a page carries its language's
// texts, names and date, read back with pdftotext; an Arabic page is set from the right over the
// same map, its names drawn whole. The flags' descriptions in each language, and the announcer
// saying them.
#include "TNotice.h"
#include "announcer.h"
#include "flagpicture.h"
#include "flags.h"
#include "harness.h"
#include "languages.h"
#include "maps.h"
#include "paper.h"
#include "printing.h"
#include "printwindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextLayout>

using quiz::Edition;
using quiz::Language;
using quiz::Region;

namespace {

QString utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Back to French when the test ends, whatever it checked.
auto frenchAfter()
{
    return qScopeGuard([] { languages::apply(Language::French); });
}

void accessibleTexts(QAccessibleInterface *a, QStringList &out, int depth = 0)
{
    if (!a || depth > 6)
        return;
    out << a->text(QAccessible::Name) << a->text(QAccessible::Description) << a->text(QAccessible::Value);
    // A list's entries are its items' texts, read from the box itself: without a screen reader
    // running, Qt keeps their accessible copies unchanged when the box is filled again.
    if (a->role() == QAccessible::ComboBox)
        return;
    for (int i = 0; i < a->childCount(); ++i)
        accessibleTexts(a->child(i), out, depth + 1);
}

// Every text the window shows or gives a screen reader, always in the same order.
QStringList texts(QWidget *window)
{
    QStringList out{window->windowTitle()};
    for (QLabel *l : window->findChildren<QLabel *>())
        out << l->text();
    for (QComboBox *box : window->findChildren<QComboBox *>())
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
    for (QPushButton *b : window->findChildren<QPushButton *>())
        out << b->text();
    accessibleTexts(QAccessible::queryAccessibleInterface(window), out);
    return out;
}

std::vector<int> choices(const PrintWindow &w)
{
    return {w.sheet->currentIndex(), w.edition->currentIndex(), w.region->currentIndex(),
            w.questions->currentIndex(), w.source->currentIndex(), w.paperSize->currentIndex()};
}

void choose(QComboBox *box, int data)
{
    const int i = box->findData(data);
    QVERIFY(i >= 0);
    box->setCurrentIndex(i);
}

PaperInputs inputs(Edition edition, Region region, std::vector<int> missed)
{
    return {edition, region, paper::Questions::Countries, [](Edition) { return std::vector<int>{}; },
            [missed] { return missed; }, [](Edition e) { return maps::pictures(e); }};
}

QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qWarning("pdftotext failed: %s", p.readAllStandardError().constData());
    // One space between words, whatever lines pdftotext finds; Arabic's letters as typed, not
    // in the presentation forms of their place in the word, without the marks of direction.
    QString text = QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    static const QRegularExpression marks(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    return text.remove(marks).simplified();
}

// The page in pixels, `k` to the point, as the preview draws it.
QImage render(const paper::Page &page, const paper::Layout &l, qreal k)
{
    QImage image((l.page * k).toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(k, k);
    paper::paint(p, page, l, qRound(72 * k));
    return image;
}

QRect inPixels(const QRectF &r, qreal k)
{
    return QRectF(r.topLeft() * k, r.size() * k).toAlignedRect();
}

// Letters and digits alone: pdftotext sets the signs between Arabic words in an order of its own.
QString letters(QString s)
{
    static const QRegularExpression other(QStringLiteral("[^\\p{L}\\p{N}]"));
    return s.remove(other);
}

bool isFrench(const QString &s, Language language)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    if (!s.contains(letter))
        return false; // numbers and signs are the same in every language
    // What is written the same way in both.
    static const QStringList sameInEnglish{QStringLiteral("A4"), QStringLiteral("Message"),
                                           QStringLiteral("Questions"), QStringLiteral("Page")};
    return !(language == Language::English && sameInEnglish.contains(s)) && s != QLatin1String("A4");
}

// How wide the dark pixels of a picture lie, from the leftmost to the rightmost.
int inkWidth(const QImage &image)
{
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

// Each label with an access letter shows its whole text: as wide as the same label given room.
QStringList cutLabels(QWidget *window)
{
    QStringList cut;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->buddy() || !label->isVisible())
            continue;
        QLabel roomy(label->text());
        roomy.setBuddy(label->buddy());
        roomy.setFont(label->font());
        roomy.setLayoutDirection(label->layoutDirection());
        roomy.resize(label->width() * 3, label->height());
        const int shown = inkWidth(label->grab().toImage()), whole = inkWidth(roomy.grab().toImage());
        if (shown < whole - 1)
            cut << QStringLiteral("%1 (%2 of %3 pixels)").arg(label->text()).arg(shown).arg(whole);
    }
    return cut;
}

bool flagsInstalled()
{
    return QFileInfo(flagdrawings::folder()).isDir();
}

} // namespace

class TestPrintLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        harness::quietPlatform();
        printing::setModuleFolder(QStringLiteral(QUELMAR_BUILD_DIR));
    }

    void window_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("en") << Language::English;
        QTest::newRow("pt") << Language::Portuguese;
        QTest::newRow("ar") << Language::Arabic;
    }
    // Open, with choices made and a message shown, the window turns to the language and back
    // to French: not one text left French, every choice kept, the French texts exactly again.
    void window()
    {
        QFETCH(Language, language);
        const auto french = frenchAfter();
        PrintWindow w(inputs(Edition::Today, Region::West, {41, 42, 48}));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        choose(w.sheet, int(paper::Sheet::Revision));
        choose(w.questions, int(paper::Questions::Capitals));
        choose(w.paperSize, int(QPageSize::Letter));
        QTemporaryDir dir;
        QVERIFY(w.saveTo(dir.filePath(QStringLiteral("page.pdf"))));
        const QStringList before = texts(&w);
        const std::vector<int> chosen = choices(w);
        QVERIFY(before.contains(QStringLiteral("Enregistré dans %1").arg(dir.filePath(QStringLiteral("page.pdf")))));

        languages::apply(language);
        const QStringList after = texts(&w);
        QCOMPARE(after.size(), before.size());
        QStringList left;
        for (qsizetype i = 0; i < before.size(); ++i)
            if (after[i] == before[i] && isFrench(before[i], language))
                left << before[i];
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        QVERIFY(choices(w) == chosen);
        QCOMPARE(w.page().language, language);
        QCOMPARE(w.layoutDirection(), quiz::rightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
        QTest::qWait(0); // the layout placed with the new texts
        QVERIFY2(cutLabels(&w).isEmpty(), qPrintable(cutLabels(&w).join(QStringLiteral(", "))));
        if (!qEnvironmentVariableIsEmpty("QUELMAR_PAPER_OUT"))
            w.grab().save(qEnvironmentVariable("QUELMAR_PAPER_OUT") + QStringLiteral("/window-%1.png").arg(QTest::currentDataTag()));

        languages::apply(Language::French);
        QCOMPARE(texts(&w), before);
        QVERIFY(choices(w) == chosen);
    }

    void pages_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("header"); // the French of the line above the list
        for (auto [language, key] : {std::pair{Language::English, "en"}, {Language::Portuguese, "pt"}, {Language::Arabic, "ar"}}) {
            QTest::addRow("%s-key", key) << language << int(paper::Sheet::Key) << int(paper::Questions::Countries)
                                         << QStringLiteral("Le pays de chaque numéro.");
            QTest::addRow("%s-revision-capitals", key)
                << language << int(paper::Sheet::Revision) << int(paper::Questions::Capitals)
                << QStringLiteral("Les capitales à revoir, chacune au point de son pays sur la carte.");
        }
    }
    // A page saved in a language: its title, its instructions, its names and capitals and its
    // date in that language, nothing of the French page's words.
    void pages()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is needed: scripts/install-deps installs it");
        QFETCH(Language, language);
        QFETCH(int, sheet);
        QFETCH(int, questions);
        QFETCH(QString, header);
        const auto french = frenchAfter();
        languages::apply(language);
        const std::vector<int> west = quiz::regionCountries(Region::West, Edition::Today);
        PrintWindow w(inputs(Edition::Today, Region::West, {west[0], west[3], west[7], west.back()}));
        choose(w.sheet, sheet);
        choose(w.questions, questions);
        QTemporaryDir dir;
        const QString out = qEnvironmentVariable("QUELMAR_PAPER_OUT");
        const QString path = (out.isEmpty() ? dir.path() : out) + QStringLiteral("/%1.pdf").arg(QTest::currentDataTag());
        QVERIFY(w.saveTo(path));
        const paper::Page page = w.page();
        QCOMPARE(page.language, language);
        const QString text = pdfText(path);

        const QString read = letters(text);
        QStringList missing;
        const QString translated = QCoreApplication::translate("Paper", header.toUtf8().constData());
        QVERIFY(translated != header);
        for (const QString &wanted : {paper::title(page), translated, QCoreApplication::translate("Paper", "Nom :")})
            if (!read.contains(letters(wanted)))
                missing << wanted;
        const paper::Layout l = paper::layout(page);
        QCOMPARE(int(l.entries.size()), sheet == int(paper::Sheet::Revision) ? 4 : int(west.size()));
        for (const paper::Entry &e : l.entries) {
            const QString answer = paper::answer(e.country, page);
            if (!read.contains(letters(answer)))
                missing << answer;
        }
        if (sheet == int(paper::Sheet::Revision)) {
            // Today in the language's own words, in Western digits: "17 December 2026",
            // "17 de dezembro de 2026".
            const QLocale locale(utf8(quiz::languageKey(language)));
            QCOMPARE(page.date, languages::westernDigits(locale.toString(QDate::currentDate(), language == Language::Portuguese
                                                                                                  ? QStringLiteral("d 'de' MMMM 'de' yyyy")
                                                                                                  : QStringLiteral("d MMMM yyyy"))));
            QVERIFY(page.date.contains(locale.monthName(QDate::currentDate().month())));
            if (!read.contains(letters(page.date)))
                missing << page.date;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | ")) + QStringLiteral("\nin: ") + text));
        for (const char *word : {"Nom :", "Écrivez", "Carte :", "domaine public", "corrigé", "fiche de révision", "Afrique"})
            QVERIFY2(!text.contains(QString::fromUtf8(word)), word);
    }

    void arabic_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("region");
        QTest::newRow("key-all") << int(paper::Sheet::Key) << int(paper::Questions::Countries) << int(Region::All);
        QTest::newRow("key-capitals-all") << int(paper::Sheet::Key) << int(paper::Questions::Capitals) << int(Region::All);
        QTest::newRow("revision-east") << int(paper::Sheet::Revision) << int(paper::Questions::Countries) << int(Region::East);
    }
    // An Arabic page: the same map as the French page, the texts from the right margin, and
    // every name drawn whole: each answer's pixels are those of the same text drawn unclipped,
    // its ink inside its own line, each of its letters a glyph of the page's fonts.
    void arabic()
    {
        QFETCH(int, sheet);
        QFETCH(int, questions);
        QFETCH(int, region);
        const auto french = frenchAfter();
        languages::apply(Language::Arabic);
        paper::Page page;
        page.sheet = paper::Sheet(sheet);
        page.edition = Edition::Today;
        page.region = Region(region);
        page.questions = paper::Questions(questions);
        page.map = maps::pictures(Edition::Today);
        page.revision = quiz::regionCountries(page.region, page.edition);
        paper::Page frenchPage = page;
        page.language = Language::Arabic;
        const paper::Layout l = paper::layout(page);
        const qreal k = 3;
        const QImage image = render(page, l, k);
        if (!qEnvironmentVariableIsEmpty("QUELMAR_PAPER_OUT"))
            image.save(qEnvironmentVariable("QUELMAR_PAPER_OUT") + QStringLiteral("/arabic-%1.png").arg(QTest::currentDataTag()));

        // The map and its numbers where the French page has them.
        const paper::Layout fl = paper::layout(frenchPage);
        QCOMPARE(fl.map, l.map);
        const QRect map = inPixels(l.map, k);
        QVERIFY(render(frenchPage, fl, k).copy(map) == image.copy(map));

        // The title ends at the right margin; the first column of the list is the right one.
        const QRect title = inPixels(QRectF(l.content.left(), l.content.top(), l.content.width(), 22), k);
        int rightmost = 0;
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = title.left(); x <= title.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    rightmost = std::max(rightmost, x);
        QVERIFY2(std::abs(rightmost / k - l.content.right()) < 3, qPrintable(QString::number(rightmost / k)));
        QVERIFY(l.entries.front().line.right() > l.entries.back().line.right());

        QStringList faults;
        for (const paper::Entry &e : l.entries) {
            const paper::AnswerText a = paper::answerText(e, page);
            const QRectF around(a.box.left() - 3, e.line.top(), a.box.width() + 6, e.line.height());
            // The page with the answer's place blanked, then the answer drawn there unclipped.
            QImage erased = image;
            {
                QPainter p(&erased);
                p.scale(k, k);
                p.fillRect(around, Qt::white);
            }
            QImage expected = erased;
            {
                QPainter p(&expected);
                p.scale(k, k);
                p.setRenderHint(QPainter::Antialiasing);
                p.setRenderHint(QPainter::TextAntialiasing);
                p.setLayoutDirection(Qt::RightToLeft);
                p.setFont(paper::pageFont(p, a.points, a.bold));
                p.setPen(Qt::black);
                p.drawText(a.box, a.flags | Qt::TextDontClip, a.text);
            }
            // Ink past the blanked place would be drawn twice, and differ too.
            const QRect box = inPixels(around, k).adjusted(-2, -8, 2, 8).intersected(image.rect());
            int differ = 0, ink = 0;
            QRect inked;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (expected.pixel(x, y) != erased.pixel(x, y)) {
                        ++ink;
                        inked |= QRect(x, y, 1, 1);
                    }
                    differ += std::abs(qGray(expected.pixel(x, y)) - qGray(image.pixel(x, y))) > 8;
                }
            if (differ || !ink || !inPixels(e.line, k).adjusted(-1, -1, 1, 1).contains(inked))
                faults << QStringLiteral("%1: %2 of %3 ink pixels differ, ink %4,%5 %6x%7 in the line %8,%9 %10x%11")
                              .arg(a.text).arg(differ).arg(ink).arg(inked.x()).arg(inked.y()).arg(inked.width())
                              .arg(inked.height()).arg(e.line.x() * k).arg(e.line.y() * k).arg(e.line.width() * k).arg(e.line.height() * k);
            QFont font;
            font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
            QTextLayout shaped(a.text, font);
            shaped.beginLayout();
            shaped.createLine();
            shaped.endLayout();
            for (const QGlyphRun &run : shaped.glyphRuns())
                if (run.glyphIndexes().contains(0))
                    faults << QStringLiteral("%1: a letter no font draws").arg(a.text);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every flag described in every language: not the French words, never the country's
    // name or its capital's, in as many parts as the French description.
    void flagDescriptions()
    {
        for (Language language : {Language::English, Language::Portuguese, Language::Arabic})
            for (int n = 1; n <= quiz::kMaxCountry; ++n) {
                const QString d = utf8(quiz::flagDescription(n, language));
                const QString fr = utf8(quiz::flagDescription(n));
                const QString where = QStringLiteral("%1 in %2").arg(n).arg(utf8(quiz::languageKey(language)));
                QVERIFY2(!d.isEmpty() && d != fr, qPrintable(where));
                const QString separator = language == Language::Arabic ? QStringLiteral("؛") : QStringLiteral(";");
                QVERIFY2(d.count(separator) == fr.count(QLatin1Char(';')), qPrintable(where + QStringLiteral(": ") + d));
                for (Edition e : quiz::kEditions) {
                    const std::vector<int> countries = quiz::editionCountries(e);
                    if (std::find(countries.begin(), countries.end(), n) == countries.end())
                        continue;
                    for (QString name : {utf8(quiz::caption(n, e, language)), utf8(quiz::capitalName(n, e, language))})
                        QVERIFY2(!d.toLower().contains(name.replace(QLatin1Char('\r'), QLatin1Char(' ')).toLower()),
                                 qPrintable(where + QStringLiteral(": ") + name));
                }
            }
        QCOMPARE(quiz::flagDescription(7, Language::French), quiz::flagDescription(7));
        QVERIFY(quiz::flagDescription(0, Language::English).empty());
    }

    void spoken_data() { window_data(); }
    // A flag's question is said with the flag described in the language shown, and a change of
    // language during it describes the flag again in the new one.
    void spoken()
    {
        if (!flagsInstalled())
            QSKIP("iso-flags-svg is not installed");
        QFETCH(Language, language);
        const auto french = frenchAfter();
        harness::Windows w;
        w.f().session().chooseQuestionKind(quiz::QuestionKind::Flags);
        languages::apply(language);
        harness::run(w, QStringLiteral("start"));
        const QString description = utf8(quiz::flagDescription(w.asked(), language));
        QTRY_VERIFY2(w.f().announcer->notice()->text().contains(description), qPrintable(w.f().announcer->notice()->text()));
        QVERIFY(!w.f().announcer->notice()->text().contains(utf8(quiz::flagDescription(w.asked()))));
        QCOMPARE(w.f().question->accessibleDescription(), description);
        QCOMPARE(w.f().flag()->accessibleName(), QCoreApplication::translate("FlagPicture", "Drapeau"));
        languages::apply(Language::French);
        QCOMPARE(w.f().question->accessibleDescription(), utf8(quiz::flagDescription(w.asked())));
        QCOMPARE(w.f().flag()->accessibleDescription(), utf8(quiz::flagDescription(w.asked())));
        QCOMPARE(w.f().flag()->accessibleName(), QStringLiteral("Drapeau"));
    }
};

QTEST_MAIN(TestPrintLanguage)
#include "tst_printlanguage.moc"
