// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play on their own, over a board that records what it is told: every move of the
// state table, the moves it does not have, and games over lists of any length.
#include "quiz.h"
#include "recordingboard.h"
#include "script.h"
#include "transitions.h"

#include <QTest>

#include <map>
#include <numeric>
#include <set>

namespace {

using quiz::Phase;

using harness::RecordingBoard;

std::vector<int> firstCountries(int count)
{
    std::vector<int> list(static_cast<std::size_t>(count), 0);
    std::iota(list.begin(), list.end(), 1);
    return list;
}

struct Game {
    RecordingBoard board;
    quiz::Quiz quiz;
    std::uint64_t seed = 1;

    explicit Game(quiz::Edition edition = quiz::Edition::Africa1993)
        : board(quiz::editionCountries(edition)), quiz(board, edition)
    {
        quiz.setSeedSource([this] { return seed++; });
        quiz.FormCreate();
    }

    int asked() const
    {
        const int r = quiz.state().rang;
        return r >= 1 && r <= quiz.gameLength() ? quiz.state().ordre[std::size_t(r)] : 0;
    }
    int dotOf(bool white) const
    {
        for (const auto &[n, colour] : board.dots)
            if (n != asked() && colour != quiz::kGrey && (colour == quiz::kWhite) == white)
                return n;
        return 0;
    }

    // Words: start, right, wrong, settled, pass, show, dot (dot 1); "pass*52" repeats.
    void run(const QString &script)
    {
        for (const QString &s : scriptSteps(script)) {
            if (s == QLatin1String("start"))
                quiz.re_commencerClick();
            else if (s == QLatin1String("pass"))
                quiz.boutonPasseClick();
            else if (s == QLatin1String("show"))
                quiz.boutonVoirClick();
            else if (s == QLatin1String("right"))
                quiz.spMouseUp(asked());
            else if (s == QLatin1String("wrong"))
                quiz.spMouseUp(dotOf(true));
            else if (s == QLatin1String("settled"))
                quiz.spMouseUp(dotOf(false));
            else if (s == QLatin1String("dot"))
                quiz.spMouseUp(1);
            else if (s == QLatin1String("practice"))
                quiz.startPractice();
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + s));
            const QString b = broken();
            QVERIFY2(b.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(s, b)));
        }
    }

    // The invariants of the rules, against what the board was told.
    QString broken() const
    {
        if (board.dotsOf(quiz::kLime) != quiz.state().nbr_reussites)
            return QStringLiteral("lime dots != nbr_reussites");
        if (board.dotsOf(quiz::kRed) != quiz.state().nbr_erreurs)
            return QStringLiteral("red dots != nbr_erreurs");
        for (const auto &[n, colour] : board.dots) {
            if (quiz.couleur(n) != colour)
                return QStringLiteral("the rules hold another colour for dot %1").arg(n);
            // Grey exactly outside the game's region.
            const bool in = quiz.gameRegion() == quiz::Region::All || quiz::regionOf(n) == quiz.gameRegion();
            if (board.inGame.at(n) != in || (colour == quiz::kGrey) == in || quiz.inGame(n) != in)
                return QStringLiteral("dot %1 in the game %2, grey %3").arg(n).arg(board.inGame.at(n)).arg(colour == quiz::kGrey);
        }
        if (quiz.phase() == Phase::NotStarted)
            return board.shownNames() == int(board.names.size()) ? QString() : QStringLiteral("a name hidden before any game");
        std::set<int> seen(quiz.state().ordre.begin() + 1, quiz.state().ordre.end());
        const auto &list = quiz.gameCountries();
        if (seen != std::set<int>(list.begin(), list.end()) || quiz.state().ordre.size() != list.size() + 1)
            return QStringLiteral("ordre is not a permutation of the game's countries");
        for (const auto &[n, shown] : board.names)
            if (shown != (board.dots.at(n) == quiz::kRed) || quiz.state().noms_montres[std::size_t(n)] != shown)
                return QStringLiteral("name %1 shown != dot red").arg(n);
        if (board.scoreShown && (board.errors != quiz.state().nbr_erreurs || board.rights != quiz.state().nbr_reussites))
            return QStringLiteral("counters show other numbers than the rules hold");
        return {};
    }
};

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
    void shortAndLongLists_data();
    void shortAndLongLists();
    void gameOverAChosenList();
    void sameDrawAsAlways();
    void clockSeedsEveryStart();
    void todaysEdition_data();
    void todaysEdition();
    void missed_data();
    void missed();
    void practiceAvailable_data();
    void practiceAvailable();
    void regionTable_data();
    void regionTable();
    void regionGames_data();
    void regionGames();
    void listBeyondTheRegion();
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

void TestRules::shortAndLongLists_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("way"); // how each country is handled
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("rights");
    QTest::addColumn<QString>("essai");
    QTest::addColumn<bool>("questionShown");

    for (int length : {1, 3, 53}) {
        const QByteArray n = QByteArray::number(length);
        QTest::newRow(n + " right") << length << "right" << length + 1 << 0 << 1 << "essai n°1" << true;
        QTest::newRow(n + " wrong") << length << "wrong" << length << 1 << 0 << "essai n°1" << true;
        QTest::newRow(n + " pass") << length << "pass" << length << 0 << 0 << "essai n° 1" << true;
        QTest::newRow(n + " show") << length << "show" << length + 1 << length << 0 << "essai n°" << false;
    }
}

void TestRules::shortAndLongLists()
{
    QFETCH(int, length);
    QFETCH(QString, way);
    // The board keeps all its dots, so a wrong answer has somewhere to go.
    Game g;
    g.quiz.startGame(firstCountries(length));
    QCOMPARE(g.quiz.gameLength(), length);
    // Everything but the last country is passed (or shown, in a show), then the last is handled.
    if (length > 1)
        g.run(QStringLiteral("%1*%2").arg(way == QLatin1String("show") ? way : QStringLiteral("pass")).arg(length - 1));
    g.run(way);
    QCOMPARE(g.quiz.phase(), Phase::Finished);
    QTEST(int(g.quiz.state().rang), "rang");
    QTEST(int(g.quiz.state().nbr_erreurs), "errors");
    QTEST(int(g.quiz.state().nbr_reussites), "rights");
    if (length == 1 || way == QLatin1String("show")) {
        QTEST(QString::fromStdString(g.board.gameCount), "essai");
    }
    QTEST(g.board.questionShown, "questionShown");
    if (g.board.questionShown) {
        QCOMPARE(QString::fromStdString(g.board.question), QStringLiteral("Le jeu est terminé."));
        QCOMPARE(QString::fromStdString(g.board.country), QStringLiteral("Fin"));
    }
    QVERIFY(!g.board.dotsOn && !g.board.passOn && !g.board.showOn);
    // Over: nothing more moves it.
    const long told = g.board.told;
    g.run(QStringLiteral("right wrong pass show"));
    QCOMPARE(g.board.told, told);
}

void TestRules::gameOverAChosenList()
{
    // A game over a few countries of the board: only they are asked, every dot still answers.
    Game g;
    g.quiz.startGame({7, 50, 13});
    std::set<int> asked;
    for (int i = 0; i < 3; ++i) {
        asked.insert(g.asked());
        if (i == 0)
            g.run(QStringLiteral("right"));
        else
            g.quiz.spMouseUp(1); // a dot outside the list is a wrong answer like any other
    }
    QCOMPARE(asked, (std::set<int>{7, 13, 50}));
    QCOMPARE(g.quiz.phase(), Phase::Finished);
    QCOMPARE(int(g.quiz.state().nbr_erreurs), 2);
    QCOMPARE(int(g.quiz.state().nbr_reussites), 1);
    QCOMPARE(QString::fromStdString(g.board.question), QStringLiteral("Le jeu est terminé."));
    // Countries that are not on the board, and repeats, are left out; an empty list starts nothing.
    g.quiz.startGame({0, 99, 5, 5});
    QCOMPARE(g.quiz.gameLength(), 1);
    QCOMPARE(g.asked(), 5);
    const long told = g.board.told;
    g.quiz.startGame({});
    QCOMPARE(g.board.told, told);
    QCOMPARE(g.quiz.gameLength(), 1);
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

void TestRules::missed_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("positions"); // of the game's order that are missed: "all", "none" or a list
    QTest::newRow("all right") << "start right*53" << "none";
    QTest::newRow("all wrong") << "start wrong*52 pass" << "all";
    QTest::newRow("all passed") << "start pass*53" << "all";
    QTest::newRow("all shown") << "start show*53" << "all";
    QTest::newRow("shown, then passed to the end") << "start show*3 pass*50" << "all";
    QTest::newRow("a wrong last answer") << "start right*51 pass wrong" << "52 53";
    QTest::newRow("a mixture") << "start right wrong pass right*3 show right*47" << "2 3";
    QTest::newRow("a mixture, wrong first") << "start wrong right*50 pass right" << "1 52";
    QTest::newRow("a restart keeps the last finished game's")
        << "start right wrong pass right*50 start right pass wrong" << "2 3";
}

void TestRules::missed()
{
    QFETCH(QString, script);
    QFETCH(QString, positions);
    Game g;
    // The order of the game that ends last; a restart after it draws another, which must not count.
    std::vector<std::int32_t> finished;
    for (const QString &part : script.split(QStringLiteral("start "), Qt::SkipEmptyParts)) {
        g.run(QStringLiteral("start ") + part);
        if (g.quiz.phase() == Phase::Finished)
            finished = g.quiz.state().ordre;
    }
    QVERIFY(!finished.empty());
    std::vector<int> expected;
    if (positions == QLatin1String("all"))
        expected.assign(finished.begin() + 1, finished.end());
    else if (positions != QLatin1String("none"))
        for (const QString &p : positions.split(QLatin1Char(' ')))
            expected.push_back(finished[std::size_t(p.toInt())]);
    std::sort(expected.begin(), expected.end());
    QCOMPARE(g.quiz.missed(), expected);
    QCOMPARE(g.board.practice, !expected.empty());

    // The practice asks exactly those countries, once each, and ends after the last.
    g.run(QStringLiteral("practice"));
    if (expected.empty()) {
        QVERIFY(g.quiz.phase() != Phase::Asking || g.quiz.gameLength() == quiz::kCountryCount);
        return;
    }
    QCOMPARE(g.quiz.phase(), Phase::Asking);
    QCOMPARE(g.quiz.gameLength(), int(expected.size()));
    QCOMPARE(g.board.dotsOf(quiz::kWhite), quiz::kCountryCount);
    QCOMPARE(g.board.shownNames(), 0);
    QCOMPARE(g.board.errors, 0);
    QCOMPARE(g.board.rights, 0);
    std::vector<int> asked;
    while (g.quiz.phase() == Phase::Asking) {
        asked.push_back(g.asked());
        g.run(QStringLiteral("right"));
    }
    std::sort(asked.begin(), asked.end());
    QCOMPARE(asked, expected);
    QCOMPARE(g.quiz.phase(), Phase::Finished);
    QCOMPARE(QString::fromStdString(g.board.question), QStringLiteral("Le jeu est terminé."));
    QCOMPARE(int(g.quiz.state().nbr_reussites), int(expected.size()));
    // All found: nothing is left to practise.
    QVERIFY(g.quiz.missed().empty());
    QVERIFY(!g.board.practice);
}

void TestRules::practiceAvailable_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("length"); // of the list a practice would play now
    QTest::newRow("no game") << "" << false << 0;
    QTest::newRow("a game in progress") << "start wrong pass" << false << 0;
    QTest::newRow("a perfect game") << "start right*53" << false << 0;
    QTest::newRow("a game with misses") << "start wrong*2 right*51" << true << 2;
    QTest::newRow("then a restart mid-game") << "start wrong*2 right*51 start pass*10 start" << true << 2;
    QTest::newRow("then a perfect game") << "start wrong*2 right*51 start right*53" << false << 0;
    QTest::newRow("then a practice with a miss") << "start wrong*2 right*51 practice pass right" << true << 1;
    QTest::newRow("then a practice, half played") << "start wrong*2 right*51 practice pass" << true << 2;
    QTest::newRow("then a practice played right") << "start wrong*2 right*51 practice right*2" << false << 0;
    QTest::newRow("a practice of a practice") << "start pass*53 practice pass*3 right*50 practice right*2 pass" << true << 1;
}

void TestRules::practiceAvailable()
{
    QFETCH(QString, script);
    Game g;
    g.run(script);
    QTEST(g.board.practice, "available");
    QTEST(int(g.quiz.missed().size()), "length");
    // The start button afterwards plays a full game again.
    g.run(QStringLiteral("start"));
    QCOMPARE(g.quiz.gameLength(), quiz::kCountryCount);
}

void TestRules::regionTable_data()
{
    QTest::addColumn<quiz::Edition>("edition");
    QTest::addRow("1993 to 2011") << quiz::Edition::Africa1993;
    QTest::addRow("today") << quiz::Edition::Today;
}

// The five regions split each edition's countries: each in exactly one, none left out.
void TestRules::regionTable()
{
    using quiz::Region;
    QFETCH(quiz::Edition, edition);
    const bool today = edition == quiz::Edition::Today;
    const std::vector<int> all = quiz::editionCountries(edition);
    QCOMPARE(quiz::regionCountries(Region::All, edition), all);
    std::map<int, int> regions; // how many regions hold each country
    for (Region r : quiz::kRegions)
        if (r != Region::All)
            for (int n : quiz::regionCountries(r, edition)) {
                ++regions[n];
                QCOMPARE(quiz::regionOf(n), r);
            }
    QCOMPARE(int(regions.size()), int(all.size()));
    for (int n : all)
        QVERIFY2(regions[n] == 1, qPrintable(QStringLiteral("country %1 in %2 regions").arg(n).arg(regions[n])));

    // The standard's lists, by number.
    const std::map<Region, std::vector<int>> expected{
        {Region::North, {14, 15, 17, 18, 23, 38}},
        {Region::West, {1, 3, 6, 7, 8, 10, 36, 40, 41, 42, 44, 45, 46, 47, 48, 53}},
        {Region::Middle, {5, 12, 13, 16, 25, 37, 39, 43, 49}},
        {Region::East, {11, 19, 20, 21, 22, 26, 27, 28, 30, 31, 32, 33, 34, 35, 50, 51, 52}},
        {Region::South, {2, 4, 9, 24, 29}},
    };
    for (const auto &[r, list] : expected) {
        std::vector<int> want = list;
        if (r == Region::East && today)
            want.push_back(quiz::kSouthSudan);
        QCOMPARE(quiz::regionCountries(r, edition), want);
    }
    QCOMPARE(quiz::regionOf(14), Region::North);          // Sudan
    QCOMPARE(quiz::regionOf(quiz::kSouthSudan), Region::East);
    QCOMPARE(quiz::regionOf(36), Region::West);           // Mauritania
    QCOMPARE(quiz::regionCountries(Region::West, edition).size(), std::size_t(16));

    // The names kept in files go both ways; anything else names none.
    for (Region r : quiz::kRegions)
        QCOMPARE(quiz::regionFromKey(quiz::regionKey(r)), std::optional<Region>(r));
    for (const char *none : {"", "West", "ouest", "all ", "north\n", "6"})
        QCOMPARE(quiz::regionFromKey(none), std::optional<Region>());
    // So do the editions', as the settings and the record spell them.
    QCOMPARE(quiz::editionKey(quiz::Edition::Africa1993), std::string_view("1993-2011"));
    QCOMPARE(quiz::editionKey(quiz::Edition::Today), std::string_view("today"));
    for (quiz::Edition e : quiz::kEditions)
        QCOMPARE(quiz::editionFromKey(quiz::editionKey(e)), std::optional<quiz::Edition>(e));
    for (const char *none : {"", "Today", "1993", "today ", "all"})
        QCOMPARE(quiz::editionFromKey(none), std::optional<quiz::Edition>());
}

void TestRules::regionGames_data()
{
    QTest::addColumn<quiz::Edition>("edition");
    QTest::addColumn<quiz::Region>("region");
    for (quiz::Edition e : {quiz::Edition::Africa1993, quiz::Edition::Today})
        for (quiz::Region r : quiz::kRegions)
            QTest::addRow("%s, %s", e == quiz::Edition::Today ? "today" : "1993", quiz::regionKey(r).data()) << e << r;
}

// A region's game asks its countries once each and ends; the dots outside stay grey and out
// of play from the first look on, through the practice, to the next game.
void TestRules::regionGames()
{
    QFETCH(quiz::Edition, edition);
    QFETCH(quiz::Region, region);
    Game g(edition);
    g.run(QStringLiteral("start right wrong")); // a game of the whole board, left half played
    g.quiz.useRegion(region);
    const std::vector<int> countries = quiz::regionCountries(region, edition);
    const int length = int(countries.size());
    const int outside = int(g.board.dots.size()) - length;
    QCOMPARE(g.quiz.region(), region);
    QCOMPARE(g.quiz.gameRegion(), region);
    QCOMPARE(g.quiz.phase(), Phase::NotStarted);
    QCOMPARE(g.board.dotsOf(quiz::kGrey), outside);
    QCOMPARE(g.board.dotsOf(quiz::kWhite), length);
    QCOMPARE(g.board.shownNames(), int(g.board.names.size())); // every name before the first game
    QVERIFY(g.board.dotsOn && !g.board.passOn && !g.board.showOn && !g.board.scoreShown);

    g.run(QStringLiteral("start"));
    QCOMPARE(g.quiz.gameCountries(), countries);
    std::vector<int> asked;
    for (int i = 0; g.quiz.phase() == Phase::Asking; ++i) {
        asked.push_back(g.asked());
        // Dots outside the region answer nothing.
        if (outside) {
            const long told = g.board.told;
            for (const auto &[n, in] : g.board.inGame)
                if (!in)
                    g.quiz.spMouseUp(n);
            QCOMPARE(g.board.told, told);
        }
        g.run(i == 1 || (i == 3 && i < length - 1) ? QStringLiteral("wrong") : QStringLiteral("right"));
    }
    std::sort(asked.begin(), asked.end());
    QCOMPARE(asked, countries);
    QCOMPARE(g.quiz.phase(), Phase::Finished);
    QCOMPARE(QString::fromStdString(g.board.question), QStringLiteral("Le jeu est terminé."));
    QCOMPARE(QString::fromStdString(g.board.country), QStringLiteral("Fin"));
    QCOMPARE(int(g.quiz.state().nbr_erreurs + g.quiz.state().nbr_reussites), length);
    QCOMPARE(g.board.dotsOf(quiz::kGrey), outside);
    QCOMPARE(g.quiz.gameRegion(), region);

    // The practice plays its own list in the region; the next start plays the region again.
    if (!g.quiz.missed().empty()) {
        g.run(QStringLiteral("practice"));
        QCOMPARE(g.quiz.gameCountries(), g.quiz.missed());
        QCOMPARE(g.quiz.gameRegion(), region);
        QCOMPARE(g.board.dotsOf(quiz::kGrey), outside);
        g.run(QStringLiteral("pass"));
    }
    g.run(QStringLiteral("start"));
    QCOMPARE(g.quiz.gameCountries(), countries);
    QCOMPARE(g.quiz.region(), region);

    // Another edition keeps the region: its countries there, and the first look again.
    const quiz::Edition other = edition == quiz::Edition::Today ? quiz::Edition::Africa1993 : quiz::Edition::Today;
    g.board = RecordingBoard(quiz::editionCountries(other));
    g.quiz.useEdition(other);
    QCOMPARE(g.quiz.region(), region);
    QCOMPARE(g.board.dotsOf(quiz::kWhite), int(quiz::regionCountries(region, other).size()));
    g.run(QStringLiteral("start"));
    QCOMPARE(g.quiz.gameCountries(), quiz::regionCountries(region, other));
}

// A list that reaches beyond the chosen region, as a review's may, is played on the whole
// board; the start button then plays the region again.
void TestRules::listBeyondTheRegion()
{
    Game g;
    g.quiz.useRegion(quiz::Region::West);
    g.quiz.startGame({1, 9, 14});
    QCOMPARE(g.quiz.gameRegion(), quiz::Region::All);
    QCOMPARE(g.board.dotsOf(quiz::kGrey), 0);
    QVERIFY(g.quiz.inGame(9));
    g.run(QStringLiteral("wrong"));
    QCOMPARE(g.quiz.region(), quiz::Region::West);
    g.run(QStringLiteral("start"));
    QCOMPARE(g.quiz.gameRegion(), quiz::Region::West);
    QCOMPARE(g.board.dotsOf(quiz::kGrey), 53 - 16);
    QCOMPARE(g.board.dotsOf(quiz::kRed), 0);
    QCOMPARE(g.quiz.gameLength(), 16);
}

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"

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
