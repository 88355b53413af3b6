// SPDX-License-Identifier: GPL-3.0-or-later
// Judging a written answer, which must take well under a millisecond: the first answer of a run
// (which makes the normalised tables), then typical answers, slips, wrong ones and long texts.
//   bench_recall [-callgrind] [function]
#include "recall.h"

#include <QElapsedTimer>
#include <QTest>

using quiz::Edition;
using quiz::Language;
using quiz::QuestionKind;
using quiz::recall::judge;

class BenchRecall : public QObject {
    Q_OBJECT
private slots:
    void firstAnswer();
    void judgeAnswer_data();
    void judgeAnswer();
    void describe();
    void fourChoices();
};

// The first judging of a run normalises every name in use: once, after the first frame.
void BenchRecall::firstAnswer()
{
    QElapsedTimer t;
    t.start();
    judge("le Niger", 1, QuestionKind::Countries, Edition::Africa1993, Language::French);
    qInfo("first answer, tables made: %.3f ms", t.nsecsElapsed() / 1e6);
}

void BenchRecall::judgeAnswer_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("language");
    QTest::newRow("right") << QByteArray("le Niger") << 1 << int(Language::French);
    QTest::newRow("right, long name") << QByteArray("République démocratique du Congo") << 13 << int(Language::French);
    QTest::newRow("another country's name") << QByteArray("Nigeria") << 1 << int(Language::French);
    QTest::newRow("another language's") << QByteArray("Ivory Coast") << 10 << int(Language::French);
    QTest::newRow("a slip") << QByteArray("Mauirtanie") << 36 << int(Language::French);
    QTest::newRow("wrong, everything tried") << QByteArray("Républiqe démocratiqe") << 13 << int(Language::French);
    QTest::newRow("arabic") << QByteArray("النَّيْجَر") << 1 << int(Language::Arabic);
    QTest::newRow("long text") << QByteArray("la republique democratique du congo ").repeated(7) << 13 << int(Language::French);
    QTest::newRow("huge text") << QByteArray(1 << 20, 'a') << 13 << int(Language::French);
}

void BenchRecall::judgeAnswer()
{
    QFETCH(QByteArray, written);
    QFETCH(int, n);
    QFETCH(int, language);
    judge("", 1, QuestionKind::Countries, Edition::Africa1993, Language::French); // the tables made
    const std::string_view text(written.constData(), std::size_t(written.size()));
    QBENCHMARK {
        judge(text, n, QuestionKind::Countries, Edition::Africa1993, Language(language));
    }
}

void BenchRecall::describe()
{
    QBENCHMARK {
        quiz::recall::describe(13, Edition::Africa1993, Language::French);
    }
}

void BenchRecall::fourChoices()
{
    const std::vector<int> all = quiz::editionCountries(Edition::Africa1993);
    std::uint64_t seed = 0;
    QBENCHMARK {
        quiz::recall::fourChoices(13, Edition::Africa1993, all, ++seed);
    }
}

QTEST_APPLESS_MAIN(BenchRecall)
#include "bench_recall.moc"
