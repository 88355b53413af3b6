// SPDX-License-Identifier: GPL-3.0-or-later
// Naming what the map shows, on the board: the "Questions" submenu's ways of answering and their
// remembering, whole games written and chosen by keys in every language and kind, the marked
// country, what a screen reader hears, and the board as it was once the click comes back.
#include "TLabel.h"
#include "TNotice.h"
#include "announcer.h"
#include "chooseanswerer.h"
#include "countrymark.h"
#include "harness.h"
#include "languages.h"
#include "questionmenu.h"
#include "recall.h"
#include "warnings.h"
#include "writeanswerer.h"

#include <QAction>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>

using harness::Windows;
using quiz::AnswerWay;
using quiz::Language;
using quiz::QuestionKind;

Q_DECLARE_METATYPE(AnswerWay)
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(QuestionKind)

namespace {

QString nameOf(Windows &w, int n)
{
    return QString::fromStdString(quiz::recall::choiceName(n, w.f().session().questionKind(), w.game().edition(), w.game().language()));
}

// Typed as a keyboard of the language does, whatever its letters.
void type(QWidget *w, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
}

QLineEdit *writingLine(Windows &w)
{
    return w.f().findChild<QLineEdit *>(QStringLiteral("nom_ecrit"));
}

} // namespace

class TestRecallBoard : public QObject {
    Q_OBJECT
private slots:
    void init() { harness::removeRecord(); }
    void cleanup() { languages::apply(Language::French); }

    void menuChoosesAndRemembers();
    void remembered_data();
    void remembered();
    void wholeGameWritten_data();
    void wholeGameWritten();
    void wholeGameChosenByKeys_data();
    void wholeGameChosenByKeys();
    void wrongAndSpelledAnswers();
    void boardGivesNothingAway();
    void backToTheClick();
};

// The second group of "Questions" sets the way, checks it and keeps it for the next run.
void TestRecallBoard::menuChoosesAndRemembers()
{
    {
        Windows w;
        QuestionMenu *menu = w.f().Questions1;
        QVERIFY(menu->wayEntry(AnswerWay::Click)->isChecked());
        QCOMPARE(w.f().height(), 547);
        menu->wayEntry(AnswerWay::Write)->trigger();
        QCOMPARE(w.f().session().answerWay(), AnswerWay::Write);
        QVERIFY(menu->wayEntry(AnswerWay::Write)->isChecked());
        QVERIFY(w.f().height() > 547); // the band under the map
        menu->suggestEntry()->trigger();
    }
    harness::freshSettings();
    Windows w;
    QCOMPARE(w.f().session().answerWay(), AnswerWay::Write);
    QVERIFY(w.f().Questions1->wayEntry(AnswerWay::Write)->isChecked());
    QVERIFY(w.f().Questions1->suggestEntry()->isChecked());
    w.press(w.f().re_commencer); // the names are offered from the first question on
    QCompleter *names = writingLine(w)->completer();
    QVERIFY(names);
    names->setCompletionPrefix(QStringLiteral("moz"));
    QCOMPARE(names->currentCompletion(), QStringLiteral("Mozambique"));
    w.f().Questions1->wayEntry(AnswerWay::Click)->trigger();
    w.f().Questions1->suggestEntry()->trigger();
}

void TestRecallBoard::remembered_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<AnswerWay>("way");
    QTest::addColumn<int>("warnings");
    QTest::newRow("write") << QByteArray("write") << AnswerWay::Write << 0;
    QTest::newRow("choose") << QByteArray("choose") << AnswerWay::Choose << 0;
    QTest::newRow("garbled") << QByteArray("Write\x01\xff") << AnswerWay::Click << 1;
    QTest::newRow("empty") << QByteArray("") << AnswerWay::Click << 1;
}

// A value written by an earlier run, or by anyone: a way, or the click with one warning.
void TestRecallBoard::remembered()
{
    QFETCH(QByteArray, value);
    QFETCH(AnswerWay, way);
    QFETCH(int, warnings);
    harness::settingsHome();
    QDir().mkpath(QFileInfo(harness::settingsFile()).path());
    QFile file(harness::settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\nanswer=" + value + "\n");
    file.close();
    WarningCatcher caught;
    toolkit::SettingsFile::reloadUser();
    Quelmar program;
    QCOMPARE(program.window().session().answerWay(), way);
    QVERIFY(program.window().Questions1->wayEntry(way)->isChecked());
    QCOMPARE(caught.count(), warnings);
    QFile::remove(harness::settingsFile());
}

void TestRecallBoard::wholeGameWritten_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QuestionKind>("kind");
    for (Language l : quiz::kLanguages)
        for (QuestionKind k : quiz::kQuestionKinds)
            QTest::addRow("%s-%s", quiz::languageKey(l).data(), quiz::questionKindKey(k).data()) << l << k;
}

// Every country named as the language writes it is right; Enter answers from the line, which
// keeps the focus from question to question.
void TestRecallBoard::wholeGameWritten()
{
    QFETCH(Language, language);
    QFETCH(QuestionKind, kind);
    Windows w;
    languages::apply(language);
    w.f().session().setQuestionKind(kind);
    w.f().session().setAnswerWay(AnswerWay::Write);
    w.press(w.f().re_commencer);
    QLineEdit *line = writingLine(w);
    const int length = w.game().gameLength();
    for (int i = 0; i < length; ++i) {
        QVERIFY(line->hasFocus());
        type(line, nameOf(w, w.asked()));
        QTest::keyClick(line, Qt::Key_Return);
    }
    QCOMPARE(w.game().phase(), quiz::Phase::Finished);
    QCOMPARE(w.game().state().nbr_reussites, length);
    QCOMPARE(w.game().state().nbr_erreurs, 0);
}

void TestRecallBoard::wholeGameChosenByKeys_data()
{
    wholeGameWritten_data();
}

// Keys 1 to 4 choose the buttons' names; the right one is always among the four, which are
// four different countries.
void TestRecallBoard::wholeGameChosenByKeys()
{
    QFETCH(Language, language);
    QFETCH(QuestionKind, kind);
    Windows w;
    languages::apply(language);
    w.f().session().setQuestionKind(kind);
    w.f().session().setAnswerWay(AnswerWay::Choose);
    w.press(w.f().re_commencer);
    auto *choose = qobject_cast<ChooseAnswerer *>(w.f().answerer());
    QVERIFY(choose);
    const int length = w.game().gameLength();
    for (int i = 0; i < length; ++i) {
        const std::array<int, 4> four = choose->offered();
        const auto right = std::find(four.begin(), four.end(), w.asked());
        QVERIFY(right != four.end());
        QCOMPARE(std::set<int>(four.begin(), four.end()).size(), 4u);
        const int at = int(right - four.begin());
        QVERIFY(choose->choice(at)->accessibleName().endsWith(nameOf(w, w.asked())));
        w.key(Qt::Key(Qt::Key_1 + at));
    }
    QCOMPARE(w.game().phase(), quiz::Phase::Finished);
    QCOMPARE(w.game().state().nbr_reussites, length);
}

// A wrong name counts as a wrong dot: the country in red with its name; a slip in a long name is
// right with the spelling shown, another language's name with this one's, and both are heard.
void TestRecallBoard::wrongAndSpelledAnswers()
{
    Windows w;
    w.f().session().setAnswerWay(AnswerWay::Write);
    QVERIFY(w.startAsking(31)); // Mozambique
    QLineEdit *line = writingLine(w);
    type(line, QStringLiteral("Mozanbique"));
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(w.dot(31)->brushColor(), QColor(Qt::green));
    auto *note = w.f().findChild<TLabel *>(QStringLiteral("reponse_note"));
    QVERIFY(note->caption().contains(QStringLiteral("Mozambique")));
    QTRY_VERIFY(w.f().announcer->notice()->text().contains(QStringLiteral("Mozambique")));
    const int next = w.asked();
    type(line, QStringLiteral("xyz"));
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(w.dot(next)->brushColor(), QColor(Qt::red));
    QVERIFY(w.name(next)->isVisible());
    QCOMPARE(w.game().state().nbr_erreurs, 1);
    // Nothing written is no answer; the board's access letters work from the line with Alt.
    const int third = w.asked();
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(w.asked(), third);
    QTest::keyClick(line, Qt::Key_P, Qt::AltModifier);
    QVERIFY(w.asked() != third);
    QVERIFY(line->hasFocus());
}

// While a name is asked: the country is marked and ringed, no text names it (the line beside
// "Voir", the question, what a screen reader hears), and the dots answer nothing.
void TestRecallBoard::boardGivesNothingAway()
{
    Windows w;
    w.f().session().setAnswerWay(AnswerWay::Choose);
    QVERIFY(w.startAsking(1)); // Niger
    auto *mark = w.f().findChild<CountryMark *>();
    QVERIFY(mark && mark->isVisible());
    QCOMPARE(mark->marked(), 1);
    QVERIFY(!w.f().pays_a_voir->isVisible());
    QVERIFY(!w.f().Label1->isVisible());
    const QString name = QStringLiteral("Niger");
    QVERIFY(!w.f().question->caption().contains(name));
    QTRY_VERIFY(!w.f().announcer->notice()->text().isEmpty());
    const QString heard = w.f().announcer->notice()->text();
    QVERIFY2(!heard.contains(QStringLiteral("le Niger")) && heard.contains(QStringLiteral("Tchad")), qPrintable(heard));
    // The ring shows around the dot, in the mark's yellow.
    const QImage board = w.f().grab().toImage();
    const QPoint centre = harness::dotCentre(1);
    int ringed = 0;
    for (int dx = -12; dx <= 12; ++dx)
        if (board.pixelColor(centre + QPoint(dx, -11)).rgb() == QColor(0xFF, 0xE0, 0x00).rgb()
            || board.pixelColor(centre + QPoint(dx, 11)).rgb() == QColor(0xFF, 0xE0, 0x00).rgb())
            ++ringed;
    QVERIFY(ringed > 0);
    w.clickDot(1);
    QCOMPARE(w.dot(1)->brushColor(), QColor(Qt::white));
    QCOMPARE(w.asked(), 1);
}

// Back to the click: the board of the design, its size and its hint, the dots answering.
void TestRecallBoard::backToTheClick()
{
    Windows w;
    w.f().session().setAnswerWay(AnswerWay::Write);
    w.press(w.f().re_commencer);
    w.f().session().setAnswerWay(AnswerWay::Click);
    QCOMPARE(w.f().size(), QSize(669, 547));
    QVERIFY(!w.f().findChild<CountryMark *>()->isVisible());
    QVERIFY(!writingLine(w)->isVisible());
    w.press(w.f().re_commencer);
    QVERIFY(w.f().Label1->isVisible());
    QVERIFY(w.f().pays_a_voir->isVisible());
    const int asked = w.asked();
    w.clickDot(asked);
    QCOMPARE(w.dot(asked)->brushColor(), QColor(Qt::green));
}

QTEST_MAIN(TestRecallBoard)
#include "tst_recall_board.moc"
