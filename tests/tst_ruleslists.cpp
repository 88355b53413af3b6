// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play over lists of countries, over a board that records what it is told: games
// of any length, a chosen list, the countries missed played again, and each region's games.
#include "quiz.h"
#include "recordingboard.h"
#include "rulesgame.h"

#include <QTest>

#include <map>
#include <numeric>
#include <set>

namespace {

using quiz::Phase;

using harness::Game;
using harness::RecordingBoard;

std::vector<int> firstCountries(int count)
{
    std::vector<int> list(static_cast<std::size_t>(count), 0);
    std::iota(list.begin(), list.end(), 1);
    return list;
}

} // namespace

class TestRulesLists : public QObject {
    Q_OBJECT
private slots:
    void shortAndLongLists_data();
    void shortAndLongLists();
    void gameOverAChosenList();
    void missed_data();
    void missed();
    void practiceAvailable_data();
    void practiceAvailable();
    void regionTable_data();
    void regionTable();
    void regionGames_data();
    void regionGames();
    void listBeyondTheRegion();
};

void TestRulesLists::shortAndLongLists_data()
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

void TestRulesLists::shortAndLongLists()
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

void TestRulesLists::gameOverAChosenList()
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

void TestRulesLists::missed_data()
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

void TestRulesLists::missed()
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

void TestRulesLists::practiceAvailable_data()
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

void TestRulesLists::practiceAvailable()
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

void TestRulesLists::regionTable_data()
{
    QTest::addColumn<quiz::Edition>("edition");
    QTest::addRow("1993 to 2011") << quiz::Edition::Africa1993;
    QTest::addRow("today") << quiz::Edition::Today;
}

// The five regions split each edition's countries: each in exactly one, none left out.
void TestRulesLists::regionTable()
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

void TestRulesLists::regionGames_data()
{
    QTest::addColumn<quiz::Edition>("edition");
    QTest::addColumn<quiz::Region>("region");
    for (quiz::Edition e : {quiz::Edition::Africa1993, quiz::Edition::Today})
        for (quiz::Region r : quiz::kRegions)
            QTest::addRow("%s, %s", e == quiz::Edition::Today ? "today" : "1993", quiz::regionKey(r).data()) << e << r;
}

// A region's game asks its countries once each and ends; the dots outside stay grey and out
// of play from the first look on, through the practice, to the next game.
void TestRulesLists::regionGames()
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
void TestRulesLists::listBeyondTheRegion()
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

QTEST_APPLESS_MAIN(TestRulesLists)
#include "tst_ruleslists.moc"
