// SPDX-License-Identifier: GPL-3.0-or-later
// "Mes progrès" and its export in each language: nothing left in French, French given back
// exactly, the window's choice, selection and scroll kept through a change, the map never
// mirrored; the export's words and names in the language and valid CSV under Python's reader.
#include "harness.h"
#include "languages.h"
#include "learning.h"
#include "progress.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>

using harness::Windows;
using quiz::Edition;
using quiz::Language;

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Edition)

namespace {

QString utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Every text a window shows or tells a screen reader, each under a key of its own.
QMap<QString, QString> shownTexts(QWidget *window)
{
    QMap<QString, QString> texts;
    texts[QStringLiteral(":title")] = window->windowTitle();
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (int i = 0; i < children.size(); ++i) {
        QWidget *c = children[i];
        if (c->window() != window)
            continue;
        const QString key = c->objectName().isEmpty() ? QString::number(i) : c->objectName();
        if (auto *label = qobject_cast<QLabel *>(c))
            texts[key] = label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(c))
            texts[key] = button->text();
        if (auto *box = qobject_cast<QComboBox *>(c))
            for (int k = 0; k < box->count(); ++k)
                texts[key + QStringLiteral("/%1").arg(k)] = box->itemText(k);
        if (auto *tree = qobject_cast<QTreeWidget *>(c))
            for (int col = 0; col < tree->columnCount(); ++col) {
                texts[key + QStringLiteral(":header%1").arg(col)] = tree->headerItem()->text(col);
                for (int row = 0; row < tree->topLevelItemCount(); ++row)
                    texts[key + QStringLiteral("/%1/%2").arg(row).arg(col)] = tree->topLevelItem(row)->text(col);
            }
        texts[key + QStringLiteral(":name")] = c->accessibleName();
        texts[key + QStringLiteral(":description")] = c->accessibleDescription();
    }
    harness::collectAccessible(window->objectName(), QAccessible::queryAccessibleInterface(window), texts);
    return texts;
}

// Texts that may read the same in French and in the language: numbers and signs, durations
// ("2 min 05 s"), the program's name, and the words the two languages share.
bool sameEverywhere(const QString &text, Language language)
{
    static const QRegularExpression letters(QStringLiteral("\\p{L}"));
    static const QRegularExpression duration(QStringLiteral("^(\\d+ min )?\\d+ s$"));
    if (!text.contains(letters) || text == QLatin1String("Quelmar") || text.contains(duration))
        return true;
    const QStringList same = language == Language::English ? QStringList{"Date", "Score", "Questions"} : QStringList{};
    return same.contains(text);
}

// The texts of the window, the texts left as they were in French, and those that changed back.
QStringList leftAsInFrench(const QMap<QString, QString> &french, const QMap<QString, QString> &shown, Language language)
{
    QStringList left;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        if (!it.value().isEmpty() && french.value(it.key()) == it.value() && !sameEverywhere(it.value(), language))
            left << it.key() + QStringLiteral(" = ") + it.value();
    return left;
}

QStringList changedFrom(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changed << it.key() + QStringLiteral(": ") + before.value(it.key()) + QStringLiteral(" -> ") + it.value();
    if (before.size() != after.size())
        changed << QStringLiteral("%1 texts, then %2").arg(before.size()).arg(after.size());
    return changed;
}

// The chart's shares are written just left of the plot and whole, whichever way the language
// reads: the ink of the top one ends a few pixels before the plot begins.
bool sharesBesidePlot(progress::ScoreChart *chart)
{
    const QImage img = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = img.devicePixelRatio();
    const QRectF plot = chart->plotRect();
    int first = img.width(), last = -1;
    for (int y = 0; y < int((plot.top() + 8) * dpr) && y < img.height(); ++y)
        for (int x = 0; x < int(plot.left() * dpr); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    const bool beside = first > 0 && last >= int((plot.left() - 10) * dpr);
    if (!beside)
        qWarning("plot from x %g, the top share's ink from %d to %d", plot.left() * dpr, first, last);
    return beside;
}

// The rows of a CSV file as Python's csv module reads them.
QList<QStringList> pythonRows(const QByteArray &csv)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import csv, io, json, sys\n"
                                                       "text = sys.stdin.buffer.read().decode('utf-8')\n"
                                                       "json.dump(list(csv.reader(io.StringIO(text, newline=''), strict=True)), sys.stdout)\n")});
    python.write(csv);
    python.closeWriteChannel();
    if (!python.waitForFinished(20000) || python.exitCode() != 0) {
        qWarning("python3's csv: %s", python.readAllStandardError().constData());
        return {};
    }
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

} // namespace

class TestProgressLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { harness::quietPlatform(); }
    void init() { harness::removeRecord(); }
    void cleanup() { languages::apply(Language::French); }
    void windowInTheLanguage_data();
    void windowInTheLanguage();
    void exportInTheLanguage_data();
    void exportInTheLanguage();
    void datesOfTheLanguage_data();
    void datesOfTheLanguage();
};

void TestProgressLanguage::windowInTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    for (Language l : {Language::English, Language::Portuguese, Language::Arabic})
        QTest::addRow("%s", quiz::languageKey(l).data()) << l;
}

// With the window open on a kind of questions other than the game's, a row selected and the
// list scrolled, a change of language renames every text and keeps all of that; French comes
// back exactly. In Arabic the window reads right to left around a map drawn as in French.
void TestProgressLanguage::windowInTheLanguage()
{
    QFETCH(Language, language);
    Windows w;
    harness::run(w, QStringLiteral("start show pass*52")); // a finished game, with its time
    for (int i = 0; i < 29; ++i)
        harness::run(w, QStringLiteral("start right wrong"));
    w.f().session().setQuestionKind(quiz::QuestionKind::Capitals);
    ProgressWindow *p = harness::openProgress(w);
    QVERIFY(p && p->isVisible());
    p->questions->setFocus();
    QTest::keyClick(p->questions, Qt::Key_Up); // back to the countries, whose games are listed
    QCOMPARE(p->shownKind(), quiz::QuestionKind::Countries);
    QCOMPARE(p->games->topLevelItemCount(), 30);
    p->games->setCurrentItem(p->games->topLevelItem(17));
    QScrollBar *scroll = p->games->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum() / 2);
    const int scrolled = scroll->value();
    const QImage frenchMap = p->map->grab().toImage();
    const QMap<QString, QString> french = shownTexts(p);

    languages::apply(language);
    const QMap<QString, QString> shown = shownTexts(p);
    const QStringList left = leftAsInFrench(french, shown, language);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    QCOMPARE(shown.size(), french.size());
    QCOMPARE(p->shownKind(), quiz::QuestionKind::Countries);
    QCOMPARE(p->games->topLevelItemCount(), 30);
    QCOMPARE(p->games->indexOfTopLevelItem(p->games->currentItem()), 17);
    QCOMPARE(scroll->value(), scrolled);
    QVERIFY(p->isVisible());
    // Arabic lays the window out right to left; the map inside is not mirrored.
    const bool rtl = language == Language::Arabic;
    QCOMPARE(p->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
    QTRY_COMPARE(p->map->mapTo(p, QPoint()).x() > p->closeButton->mapTo(p, QPoint()).x(), rtl);
    QVERIFY(p->map->grab().toImage() == frenchMap);
    QVERIFY(sharesBesidePlot(p->chart));

    // The confirmation asks in the language too.
    QTest::mouseClick(p->clearButton, Qt::LeftButton);
    QMessageBox *ask = nullptr;
    QTRY_VERIFY((ask = p->findChild<QMessageBox *>()) && ask->isVisible());
    QStringList asked{ask->windowTitle(), ask->text()};
    for (QAbstractButton *b : ask->buttons())
        asked << b->text();
    QVERIFY2(!asked.contains(QStringLiteral("Effacer")) && !asked.contains(QStringLiteral("Annuler"))
                 && !asked.contains(QStringLiteral("Effacer mes progrès")),
             qPrintable(asked.join(QLatin1Char('|'))));
    QTest::keyClick(ask, Qt::Key_Escape);
    QTRY_VERIFY(!p->findChild<QMessageBox *>());

    languages::apply(Language::French);
    const QStringList changed = changedFrom(french, shownTexts(p));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
    QCOMPARE(p->games->indexOfTopLevelItem(p->games->currentItem()), 17);
    QCOMPARE(scroll->value(), scrolled);
}

void TestProgressLanguage::exportInTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("levels"); // never asked, to review, in progress, known
    QTest::addColumn<QString>("questions");
    QTest::addColumn<QString>("answers");
    const struct {
        Language language;
        const char *header;
        QStringList levels;
        const char *questions, *answers;
    } languages[] = {
        {Language::French, "pays,questions,réponses,demandé,juste,faux,dernière fois,niveau",
         {"jamais demandé", "à revoir", "en cours", "acquis"}, "pays", "en cliquant sur la carte"},
        {Language::English, "country,questions,answers,asked,right,wrong,last time,level",
         {"never asked", "to review", "in progress", "learnt"}, "countries", "by clicking on the map"},
        {Language::Portuguese, "país,perguntas,respostas,perguntado,certas,erradas,última vez,nível",
         {"nunca perguntado", "a rever", "em curso", "aprendido"}, "países", "clicando no mapa"},
        {Language::Arabic, "البلد,الأسئلة,الإجابات,مرات السؤال,صحيحة,خاطئة,آخر مرة,المستوى",
         {"لم يُسأل عنه قط", "للمراجعة", "قيد التعلم", "مكتسب"}, "البلدان", "بالنقر على الخريطة"},
    };
    for (const auto &l : languages)
        for (Edition e : quiz::kEditions)
            QTest::addRow("%s, %s", quiz::languageKey(l.language).data(), quiz::editionKey(e).data())
                << l.language << e << QString::fromUtf8(l.header) << l.levels << QString::fromUtf8(l.questions)
                << QString::fromUtf8(l.answers);
}

// The export written from the window in the language shown: its columns, the level words and
// the countries' names of that language's table, and a file any CSV reader reads back whole.
void TestProgressLanguage::exportInTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(Edition, edition);
    QFETCH(QString, header);
    QFETCH(QStringList, levels);
    QFETCH(QString, questions);
    QFETCH(QString, answers);
    Windows w;
    w.f().session().setEdition(edition);
    harness::run(w, QStringLiteral("start right wrong pass right"));
    languages::apply(language);
    ProgressWindow *p = harness::openProgress(w);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("export.csv"));
    p->exportTo(file);
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.startsWith(header.toUtf8() + "\r\n"));

    const QList<QStringList> rows = pythonRows(bytes);
    const std::vector<int> countries = quiz::editionCountries(edition);
    QCOMPARE(rows.size(), qsizetype(countries.size()) + 1);
    QCOMPARE(rows[0].join(QLatin1Char(',')), header);
    QStringList names, expected;
    for (int n : countries)
        expected << utf8(quiz::caption(n, edition, language)).replace(QLatin1Char('\r'), QLatin1Char(' '));
    QMap<QString, int> levelCounts;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList &row = rows[i];
        QCOMPARE(row.size(), 8);
        names << row[0];
        QCOMPARE(row[1], questions);
        QCOMPARE(row[2], answers);
        QVERIFY2(levels.contains(row[7]), qPrintable(row[7]));
        ++levelCounts[row[7]];
    }
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
    // Two found at once, two missed, the rest never asked.
    QCOMPARE(levelCounts.value(levels[1]), 2);
    QCOMPARE(levelCounts.value(levels[2]) + levelCounts.value(levels[3]), 2);
    QCOMPARE(levelCounts.value(levels[0]), int(countries.size()) - 4);
}

void TestProgressLanguage::datesOfTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QLocale>("own");
    QTest::newRow("en") << Language::English << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("pt") << Language::Portuguese << QLocale(QLocale::Portuguese, QLocale::Portugal);
    QTest::newRow("ar") << Language::Arabic << QLocale(QLocale::Arabic);
}

// The games' dates as the desktop writes them where it speaks the language, else as the
// translation's country does: the day first in English, not the United States' order.
void TestProgressLanguage::datesOfTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QLocale, own);
    const QLocale expected = QLocale::system().language() == own.language() ? QLocale::system() : own;
    Windows w;
    harness::run(w, QStringLiteral("start right wrong"));
    languages::apply(language);
    ProgressWindow *p = harness::openProgress(w);
    QVERIFY(p && p->games->topLevelItemCount() == 1);
    const QString date = p->games->topLevelItem(0)->text(0);
    QVERIFY2(date.startsWith(languages::westernDigits(expected.toString(QDate::currentDate(), QLocale::ShortFormat))),
             qPrintable(date));
}

QTEST_MAIN(TestProgressLanguage)
#include "tst_progresslanguage.moc"
