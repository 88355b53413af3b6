// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play on their own, over a board that records what it is told: every move of the
// state table, the moves it does not have, the draw, today's edition, and what a listener is told.
#include "quiz.h"
#include "recordingboard.h"
#include "rulesgame.h"
#include "script.h"
#include "transitions.h"

#include <QTest>

namespace {

using quiz::Phase;

using harness::Game;
using harness::RecordingBoard;

// Writes down what the rules tell a listener, one word each, and checks that every answer is
// about the country last put.
struct Listener : quiz::GameListener {
    QStringList told;
    int put = 0;
    bool answerForAnother = false;
    void gameStarted(quiz::Edition, quiz::GameKind kind, const std::vector<int> &countries) override
    {
        const char *kinds[] = {"full", "practice", "review", "region"};
        told.append(QStringLiteral("%1:%2").arg(QLatin1String(kinds[int(kind)])).arg(countries.size()));
    }
    void questionPut(int country) override { put = country; }
    void answered(int country, quiz::Outcome outcome) override
    {
        const char *outcomes[] = {"right", "wrong", "passed", "shown"};
        told.append(QLatin1String(outcomes[int(outcome)]));
        answerForAnother |= country != put;
    }
    void gameEnded() override { told.append(QStringLiteral("end")); }
};

QString expectedLine(const Game &g)
{
    const int c = g.asked();
    const char *verb = (c == 50 || c == 51) ? "Où sont " : "Où est ";
    return QString::fromUtf8(verb) + QString::fromStdString(g.quiz.state().pays[std::size_t(c)]);
}

} // namespace

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void transitions_data();
    void transitions();
    void sameDrawAsAlways();
    void clockSeedsEveryStart();
    void todaysEdition_data();
    void todaysEdition();
    void listener_data();
    void listener();
};

void TestRules::transitions_data()
{
    transitions::addColumns(true);
    transitions::addRows(true);

    // Further moves, held to the rules alone.
    const QString n0 = QStringLiteral("essai n°"), n1 = QStringLiteral("essai n°1"), p1 = QStringLiteral("essai n° 1");
    const QString ask = QStringLiteral("ask"), hidden = QStringLiteral("hidden");
    const QString over = QStringLiteral("Le jeu est terminé."), fin = QStringLiteral("Fin");
    const Phase ns = Phase::NotStarted, as = Phase::Asking, sh = Phase::Showing, fi = Phase::Finished;

    QTest::newRow("not started, pass") << "" << "pass" << ns << 0 << 0 << 0 << n0 << true << false << false << hidden << hidden;
    QTest::newRow("not started, show") << "" << "show" << ns << 0 << 0 << 0 << n0 << true << false << false << hidden << hidden;
    QTest::newRow("not started, dot, pass") << "dot" << "pass" << ns << 1 << 0 << 0 << n0 << true << false << false << hidden << hidden;
    QTest::newRow("not started, dot, show") << "dot" << "show" << ns << 1 << 0 << 0 << n0 << true << false << false << hidden << hidden;
    QTest::newRow("answering, show") << "start right" << "show" << as << 2 << 0 << 1 << n1 << true << true << false << ask << ask;
    QTest::newRow("showing, dot") << "start show" << "dot" << sh << 2 << 1 << 0 << n0 << false << true << true << hidden << ask;
    QTest::newRow("finished, pass") << "start pass*53" << "pass" << fi << 53 << 0 << 0 << p1 << false << false << false << over << fin;
    // A wrong last answer leaves rang on the last position: the game is still over.
    QTest::newRow("finished by a wrong last answer, show") << "start pass*52 wrong" << "show" << fi << 53 << 1 << 0 << p1 << false << false << false << over << fin;
    QTest::newRow("finished by a wrong last answer, pass") << "start pass*52 wrong" << "pass" << fi << 53 << 1 << 0 << p1 << false << false << false << over << fin;
    QTest::newRow("finished by a show, show") << "start show*53" << "show" << fi << 54 << 53 << 0 << n0 << false << false << false << hidden << hidden;
}

void TestRules::transitions()
{
    QFETCH(QString, setup);
    QFETCH(QString, event);
    Game g;
    g.run(setup);
    const long toldBefore = g.board.told;
    const std::vector<int> orderBefore = g.quiz.state().ordre;
    g.run(event);

    const RecordingBoard &b = g.board;
    QTEST(g.quiz.phase(), "phase");
    QTEST(int(g.quiz.state().rang), "rang");
    QTEST(int(g.quiz.state().nbr_erreurs), "errors");
    QTEST(int(g.quiz.state().nbr_reussites), "rights");
    QTEST(QString::fromStdString(b.gameCount), "essai");
    QTEST(b.dotsOn, "dotsOn");
    QTEST(b.passOn, "passOn");
    QTEST(b.showOn, "voirOn");
    const bool started = g.quiz.phase() != Phase::NotStarted;
    QCOMPARE(QString::fromStdString(b.start), started ? QStringLiteral("Re&commencer") : QStringLiteral("&Commencer"));
    QCOMPARE(b.scoreShown, started);

    QFETCH(QString, question);
    QFETCH(QString, paysAVoir);
    QCOMPARE(b.questionShown, question != QLatin1String("hidden"));
    if (question == QLatin1String("ask"))
        QCOMPARE(QString::fromStdString(b.question), expectedLine(g));
    else if (question != QLatin1String("hidden"))
        QCOMPARE(QString::fromStdString(b.question), question);
    QCOMPARE(b.countryShown, paysAVoir != QLatin1String("hidden"));
    if (paysAVoir == QLatin1String("ask"))
        QCOMPARE(QString::fromStdString(b.country), QString::fromStdString(g.quiz.state().pays[std::size_t(g.asked())]));
    else if (paysAVoir != QLatin1String("hidden"))
        QCOMPARE(QString::fromStdString(b.country), paysAVoir);

    if (event == QLatin1String("start")) {
        QCOMPARE(b.dotsOf(quiz::kWhite), quiz::kCountryCount);
        QCOMPARE(b.shownNames(), 0);
    }
    // A move the table does not have tells the board nothing and leaves the order alone.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const bool nothing = tag.endsWith(QLatin1String(", show")) || tag.endsWith(QLatin1String(", pass")) || tag.endsWith(QLatin1String(", dot"));
    if (nothing && (g.quiz.phase() == Phase::Finished || (g.quiz.phase() == Phase::NotStarted && event != QLatin1String("dot"))
                    || tag == QLatin1String("answering, show") || tag == QLatin1String("showing, dot"))) {
        QCOMPARE(b.told, toldBefore);
        QCOMPARE(g.quiz.state().ordre, orderBefore);
    }
}

void TestRules::sameDrawAsAlways()
{
    // The order of a full game from a given seed is the one every earlier version drew, so a
    // replayed seed replays the same game.
    Game g;
    g.seed = 1;
    g.run(QStringLiteral("start"));
    const std::vector<std::int32_t> first(g.quiz.state().ordre.begin() + 1, g.quiz.state().ordre.begin() + 8);
    QCOMPARE(first, (std::vector<std::int32_t>{41, 44, 38, 12, 48, 34, 45}));
}

void TestRules::clockSeedsEveryStart()
{
    // Without a test's seeds the clock seeds every start: two starts draw two orders (the same
    // one twice would have one chance in 53!).
    RecordingBoard board(quiz::editionCountries(quiz::Edition::Africa1993));
    quiz::Quiz q(board);
    q.FormCreate();
    q.re_commencerClick();
    const std::vector<std::int32_t> first = q.state().ordre;
    q.re_commencerClick();
    QVERIFY(q.state().ordre != first);
}

void TestRules::todaysEdition_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("rights");
    QTest::addColumn<bool>("over"); // "Le jeu est terminé." shown
    QTest::newRow("all right") << "start right*54" << 55 << 0 << 54 << true;
    QTest::newRow("all shown") << "start show*54" << 55 << 54 << 0 << false;
    QTest::newRow("a pass on the last") << "start right*53 pass" << 54 << 0 << 53 << true;
    QTest::newRow("a wrong last answer") << "start right*52 pass wrong" << 54 << 1 << 52 << true;
}

void TestRules::todaysEdition()
{
    QFETCH(QString, script);
    Game g(quiz::Edition::Today);
    QCOMPARE(g.board.dots.size(), std::size_t(54));
    QCOMPARE(g.quiz.state().pays[14], std::string("le Soudan ?"));
    QCOMPARE(g.quiz.state().pays[29], std::string("l'Eswatini ?"));
    QCOMPARE(g.quiz.state().pays[54], std::string("le Soudan du Sud ?"));
    g.run(script);
    QCOMPARE(g.quiz.phase(), Phase::Finished);
    QTEST(int(g.quiz.state().rang), "rang");
    QTEST(int(g.quiz.state().nbr_erreurs), "errors");
    QTEST(int(g.quiz.state().nbr_reussites), "rights");
    QTEST(g.board.questionShown, "over");
    if (g.board.questionShown)
        QCOMPARE(QString::fromStdString(g.board.question), QStringLiteral("Le jeu est terminé."));
    QCOMPARE(g.board.errors, g.quiz.state().nbr_erreurs);
    QCOMPARE(g.board.rights, g.quiz.state().nbr_reussites);

    // Back to the design's edition: not started, every name of its 53, the game count kept.
    const std::string count = g.board.gameCount;
    g.board.dots.erase(54);
    g.board.names.erase(54);
    g.quiz.useEdition(quiz::Edition::Africa1993);
    QCOMPARE(g.quiz.phase(), Phase::NotStarted);
    QCOMPARE(g.quiz.boardCountries().size(), std::size_t(53));
    QCOMPARE(g.quiz.state().pays[29], std::string("le Swaziland ?"));
    QCOMPARE(g.board.shownNames(), 53);
    QCOMPARE(g.board.dotsOf(quiz::kWhite), 53);
    QVERIFY(g.board.dotsOn && !g.board.passOn && !g.board.showOn && !g.board.scoreShown && !g.board.questionShown);
    QCOMPARE(QString::fromStdString(g.board.start), QStringLiteral("&Commencer"));
    QCOMPARE(g.board.gameCount, count);
    QVERIFY(!g.board.practice);
    g.run(QStringLiteral("start right*53"));
    QCOMPARE(int(g.quiz.state().rang), 54);
}

void TestRules::listener_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("told");
    QTest::newRow("each kind of answer") << "start right wrong pass settled" << "full:53 right wrong passed";
    QTest::newRow("a show to its end") << "start show*53" << "full:53 shown*53 end";
    QTest::newRow("passes then the last right") << "start pass*52 right" << "full:53 passed*52 right end";
    QTest::newRow("wrong on the last") << "start pass*52 wrong" << "full:53 passed*52 wrong end";
    QTest::newRow("left for another") << "start right start pass" << "full:53 right full:53 passed";
    QTest::newRow("practice after a game") << "start right pass*52 practice pass"
                                           << "full:53 right passed*52 end practice:52 passed";
    QTest::newRow("nothing before a game") << "dot pass show" << "";
}

void TestRules::listener()
{
    QFETCH(QString, script);
    QFETCH(QString, told);
    Game g;
    Listener l;
    g.quiz.setListener(&l);
    g.run(script);
    QCOMPARE(l.told, scriptSteps(told));
    QVERIFY(!l.answerForAnother);
}

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
