// SPDX-License-Identifier: GPL-3.0-or-later
// Each language's table of names: every country of both editions asked and captioned in it,
// in its own words, and the language codes that files keep.
#include "names.h"

#include <QTest>

using quiz::Edition;
using quiz::Language;

// Makes the enum known to Qt's meta-type system, so that a test table can hold it in a column and
// QFETCH can take it out again.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Edition)

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void everyCountry_data();
    void everyCountry();
    void keys();
};

// Six rows, three languages by two editions. French has no row because it is the reference that
// the test compares against.
void TestLanguages::everyCountry_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("mark"); // how a question ends
    for (auto [edition, name] : {std::pair{Edition::Africa1993, "1993-2011"}, std::pair{Edition::Today, "today"}}) {
        QTest::addRow("en %s", name) << Language::English << edition << QStringLiteral("?");
        QTest::addRow("pt %s", name) << Language::Portuguese << edition << QStringLiteral("?");
        // Arabic ends a question with its own mark, U+061F, so the ASCII one would fail here.
        QTest::addRow("ar %s", name) << Language::Arabic << edition << QStringLiteral("؟");
    }
}

void TestLanguages::everyCountry()
{
    QFETCH(Language, language);
    QFETCH(Edition, edition);
    QFETCH(QString, mark);
    // Sets drop duplicates: two countries sharing a question or a caption would leave a set
    // smaller than the edition's count of countries, which the comparisons at the end catch.
    QSet<QString> questions, captions;
    for (int n : quiz::editionCountries(edition)) {
        const QString question = QString::fromStdString(quiz::questionLine(n, edition, language));
        const QString french = QString::fromStdString(quiz::questionLine(n, edition, Language::French));
        const QString caption = QString::fromUtf8(quiz::caption(n, edition, language));
        QVERIFY2(question != french && question.endsWith(mark), qPrintable(question));
        // A caption breaks its lines with '\r'; two breaks at most means three lines at most.
        QVERIFY2(!caption.isEmpty() && caption.count(QLatin1Char('\r')) <= 2, qPrintable(caption));
        // The question names the country of the caption, whatever its line breaks.
        QVERIFY2(question.contains(QString(caption).replace(QLatin1Char('\r'), QLatin1Char(' '))), qPrintable(question));
        questions.insert(question);
        captions.insert(caption);
    }
    const int count = int(quiz::editionCountries(edition).size());
    QCOMPARE(questions.size(), count);
    QCOMPARE(captions.size(), count);
    // Swaziland's name follows the edition.
    QCOMPARE(quiz::caption(29, edition, language) == quiz::caption(29, Edition::Today, language), edition == Edition::Today);
}

// A key must lead back to the language it came from. An unknown or empty key gives nullopt, not
// some default language, so the caller has to handle that case.
void TestLanguages::keys()
{
    for (Language language : quiz::kLanguages) {
        QCOMPARE(quiz::languageFromKey(quiz::languageKey(language)), language);
        QVERIFY(!quiz::languageName(language).empty());
    }
    QCOMPARE(quiz::languageFromKey("de"), std::nullopt);
    QCOMPARE(quiz::languageFromKey(""), std::nullopt);
    // The French line is checked to the letter, with its article and the space before the question
    // mark.
    QCOMPARE(quiz::questionLine(1, Edition::Africa1993, Language::French), std::string("Où est le Niger ?"));
    QVERIFY(quiz::rightToLeft(Language::Arabic) && !quiz::rightToLeft(Language::English));
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
