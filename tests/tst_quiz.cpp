// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play, driven through the real main window by mouse clicks on dots and buttons.
#include "harness.h"
#include "transitions.h"

#include <QSignalSpy>

using harness::Windows;
using harness::run;

namespace {

const QColor kLime(0, 255, 0);

QString expectedLine(int c, const quiz::Quiz &g)
{
    const char *verb = (c == 50 || c == 51) ? "Où sont " : "Où est ";
    return QString::fromUtf8(verb) + QString::fromStdString(g.state().pays[std::size_t(c)]);
}

} // namespace

class TestQuiz : public QObject {
    Q_OBJECT
private slots:
    void startUp();
    void transitions_data();
    void transitions();
    void questionLine_data();
    void questionLine();
    void wholeGames_data();
    void wholeGames();
    void wrongDotStaysWhiteAndAnswersLater();
    void gameCounter();
    void anyButtonReleaseAnswers_data();
    void anyButtonReleaseAnswers();
    void drawIsUniform();
    void practiceFromTheMenu_data();
    void practiceFromTheMenu();
};

void TestQuiz::startUp()
{
    Windows w;
    const quiz::Quiz &g = w.game();
    QCOMPARE(g.state().pays[1], std::string("le Niger ?"));
    QCOMPARE(g.state().pays[2], std::string("le Botswana ?"));
    QCOMPARE(g.state().pays[18], std::string("la Libye ?"));
    QCOMPARE(g.state().pays[13], std::string("la République démocratique du Congo ?"));
    QCOMPARE(g.state().pays[53], std::string("le Cap-Vert ?"));
    QCOMPARE(g.state().num_essai, 0);
    QCOMPARE(g.state().rang, 0);
    QCOMPARE(g.state().nbr_erreurs, 0);
    QCOMPARE(g.state().nbr_reussites, 0);
    for (int n = 1; n <= quiz::kCountryCount; ++n) {
        QCOMPARE(g.state().ordre[std::size_t(n)], 0);
        QVERIFY(w.name(n)->isVisible());
        QVERIFY(w.dot(n)->isEnabled());
        QCOMPARE(w.dot(n)->brushColor(), QColor(Qt::white));
    }
    QCOMPARE(w.f().essai->caption(), QStringLiteral("essai n°"));
    QVERIFY(!w.form2->isVisible());
    QCOMPARE(w.name(9)->caption(), QStringLiteral("Afrique\rdu Sud"));
    QCOMPARE(w.name(2)->caption(), QStringLiteral("Botswana"));
}

void TestQuiz::transitions_data()
{
    transitions::addColumns(false);
    transitions::addRows(false);
}

void TestQuiz::transitions()
{
    QFETCH(QString, setup);
    QFETCH(QString, event);
    Windows w;
    run(w, setup);
    run(w, event);

    TForm1 &f = w.f();
    const quiz::Quiz &g = w.game();
    QTEST(int(g.state().rang), "rang");
    QTEST(int(g.state().nbr_erreurs), "errors");
    QTEST(int(g.state().nbr_reussites), "rights");
    QTEST(f.essai->caption(), "essai");
    QFETCH(bool, dotsOn);
    QCOMPARE(w.enabledDots(), dotsOn ? quiz::kCountryCount : 0);
    QTEST(f.boutonPasse->isEnabled(), "passOn");
    QTEST(f.boutonVoir->isEnabled(), "voirOn");

    const bool started = event == QLatin1String("start") || !setup.isEmpty();
    QCOMPARE(f.re_commencer->text(), started ? QStringLiteral("Re&commencer") : QStringLiteral("&Commencer"));
    for (QWidget *score : {static_cast<QWidget *>(f.messageerreur), static_cast<QWidget *>(f.Nbrerreur),
                           static_cast<QWidget *>(f.messagereussi), static_cast<QWidget *>(f.Nbrreussi)})
        QCOMPARE(score->isVisible(), started);
    if (started) {
        QCOMPARE(f.Nbrerreur->caption(), QString::number(g.state().nbr_erreurs));
        QCOMPARE(f.Nbrreussi->caption(), QString::number(g.state().nbr_reussites));
    }

    QFETCH(QString, question);
    QFETCH(QString, paysAVoir);
    const int c = g.state().rang <= quiz::kCountryCount ? g.state().ordre[std::size_t(g.state().rang)] : 0;
    QCOMPARE(f.question->isVisible(), question != QLatin1String("hidden"));
    QCOMPARE(f.Label1->isVisible(), question != QLatin1String("hidden"));
    if (question == QLatin1String("ask"))
        QCOMPARE(f.question->caption(), expectedLine(c, g));
    else if (question != QLatin1String("hidden"))
        QCOMPARE(f.question->caption(), question);
    QCOMPARE(f.pays_a_voir->isVisible(), paysAVoir != QLatin1String("hidden"));
    if (paysAVoir == QLatin1String("ask"))
        QCOMPARE(f.pays_a_voir->caption(), QString::fromStdString(g.state().pays[std::size_t(c)]));
    else if (paysAVoir != QLatin1String("hidden"))
        QCOMPARE(f.pays_a_voir->caption(), paysAVoir);

    if (event == QLatin1String("start")) {
        QCOMPARE(w.dotsOf(Qt::white), quiz::kCountryCount);
        QCOMPARE(w.shownNames(), 0);
    }
}

void TestQuiz::questionLine_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("line");
    QTest::newRow("1") << 1 << QStringLiteral("Où est le Niger ?");
    QTest::newRow("13, the longest") << 13 << QStringLiteral("Où est la République démocratique du Congo ?");
    QTest::newRow("19, no article") << 19 << QStringLiteral("Où est Djibouti ?");
    QTest::newRow("49") << 49 << QStringLiteral("Où est Sao Tomé-et-Principe ?");
    QTest::newRow("50, plural") << 50 << QStringLiteral("Où sont les Comores ?");
    QTest::newRow("51, plural") << 51 << QStringLiteral("Où sont les Seychelles ?");
    QTest::newRow("52") << 52 << QStringLiteral("Où est Maurice ?");
}

void TestQuiz::questionLine()
{
    QFETCH(int, country);
    Windows w;
    run(w, QStringLiteral("start"));
    while (w.asked() != country)
        run(w, QStringLiteral("pass"));
    QTEST(w.f().question->caption(), "line");
    QCOMPARE(w.f().pays_a_voir->caption(), QString::fromStdString(w.game().state().pays[std::size_t(country)]));
}

void TestQuiz::wholeGames_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("rights");
    QTest::addColumn<int>("names");
    QTest::newRow("all right") << "start right*53" << 54 << 0 << 53 << 0;
    QTest::newRow("all wrong") << "start wrong*52 pass" << 53 << 52 << 0 << 52;
    QTest::newRow("all passed") << "start pass*53" << 53 << 0 << 0 << 0;
    QTest::newRow("all shown") << "start show*53" << 54 << 53 << 0 << 53;
    QTest::newRow("wrong on the last") << "start right*51 pass wrong" << 53 << 1 << 51 << 1;
    QTest::newRow("restart in the middle") << "start right*10 wrong*5 start right*53" << 54 << 0 << 53 << 0;
    QTest::newRow("mixed") << "start wrong right pass*3 right wrong*4 pass right*42" << 54 << 5 << 44 << 5;
}

void TestQuiz::wholeGames()
{
    QFETCH(QString, script);
    Windows w;
    run(w, script);
    QTEST(int(w.game().state().rang), "rang");
    QTEST(int(w.game().state().nbr_erreurs), "errors");
    QTEST(int(w.game().state().nbr_reussites), "rights");
    QTEST(w.shownNames(), "names");
    QCOMPARE(w.enabledDots(), 0);
    QVERIFY(!w.f().boutonPasse->isEnabled());
    QVERIFY(!w.f().boutonVoir->isEnabled());
    // A finished game takes no more answers.
    const int errors = w.game().state().nbr_erreurs;
    for (int n = 1; n <= quiz::kCountryCount; ++n)
        w.clickDot(n);
    QCOMPARE(int(w.game().state().nbr_erreurs), errors);
    QVERIFY(w.broken().isEmpty());
}

void TestQuiz::wrongDotStaysWhiteAndAnswersLater()
{
    Windows w;
    run(w, QStringLiteral("start"));
    const int later = w.game().state().ordre[5];
    w.clickDot(later);
    QCOMPARE(w.dot(later)->brushColor(), QColor(Qt::white));
    QVERIFY(w.dot(later)->isEnabled());
    QCOMPARE(w.dotsOf(Qt::red), 1);
    QVERIFY(w.name(w.game().state().ordre[1])->isVisible());
    run(w, QStringLiteral("pass*3"));
    QCOMPARE(w.asked(), later);
    w.clickDot(later);
    QCOMPARE(w.dot(later)->brushColor(), kLime);
    QCOMPARE(int(w.game().state().nbr_reussites), 1);
    // A passed country's white dot is a wrong answer for another country.
    const int passed = w.game().state().ordre[2];
    w.clickDot(passed);
    QCOMPARE(int(w.game().state().nbr_erreurs), 2);
    QCOMPARE(w.dot(passed)->brushColor(), QColor(Qt::white));
}

void TestQuiz::gameCounter()
{
    Windows w;
    run(w, QStringLiteral("start start start"));
    QCOMPARE(int(w.game().state().num_essai), 0);
    run(w, QStringLiteral("right"));
    QCOMPARE(w.f().essai->caption(), QStringLiteral("essai n°1"));
    run(w, QStringLiteral("start show*3 pass start show*53 start"));
    QCOMPARE(int(w.game().state().num_essai), 1); // games begun with "Voir" are never counted
    run(w, QStringLiteral("pass"));
    QCOMPARE(w.f().essai->caption(), QStringLiteral("essai n° 2"));
    run(w, QStringLiteral("start wrong"));
    QCOMPARE(w.f().essai->caption(), QStringLiteral("essai n°3"));
}

void TestQuiz::anyButtonReleaseAnswers_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestQuiz::anyButtonReleaseAnswers()
{
    QFETCH(Qt::MouseButton, button);
    Windows w;
    run(w, QStringLiteral("start"));
    for (int i = 0; i < 3; ++i) {
        const int c = w.asked();
        w.clickDot(c, button);
        QCOMPARE(w.dot(c)->brushColor(), kLime);
    }
    QCOMPARE(int(w.game().state().nbr_reussites), 3);
    QCOMPARE(int(w.game().state().nbr_erreurs), 0);
}

void TestQuiz::drawIsUniform()
{
    // Every press of the start button draws a new order from the clock; over many presses each
    // country must come first about equally often. Chi-square, 52 degrees of freedom:
    // a value above 100 happens by chance with probability below 1e-4.
    Windows w;
    constexpr int kPerCountry = 60;
    std::array<int, quiz::kCountryCount + 1> first{};
    std::array<int, quiz::kCountryCount + 1> last{};
    for (int i = 0; i < kPerCountry * quiz::kCountryCount; ++i) {
        w.press(w.f().re_commencer);
        ++first[std::size_t(w.game().state().ordre[1])];
        ++last[std::size_t(w.game().state().ordre[53])];
    }
    for (const auto *counts : {&first, &last}) {
        double chi2 = 0;
        for (int n = 1; n <= quiz::kCountryCount; ++n) {
            const double d = (*counts)[std::size_t(n)] - kPerCountry;
            chi2 += d * d / kPerCountry;
        }
        QVERIFY2(chi2 < 100, qPrintable(QStringLiteral("chi-square %1").arg(chi2)));
    }
    QVERIFY(w.broken().isEmpty());
}

void TestQuiz::practiceFromTheMenu_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard: menu key, arrows, Enter") << true;
}

void TestQuiz::practiceFromTheMenu()
{
    QFETCH(bool, byKeyboard);
    harness::quietPlatform();
    Windows w;
    QMenu *menu = w.f().PopupMenu1;
    QAction *entry = w.f().Rejouer1;
    QCOMPARE(entry->text(), QStringLiteral("Rejouer les pays manqués"));
    // Aide, a separator, the entry.
    QCOMPARE(menu->actions().indexOf(entry), 2);
    QVERIFY(menu->actions()[1]->isSeparator());
    QVERIFY(!entry->isEnabled());
    run(w, QStringLiteral("start wrong*3"));
    std::set<int> missed;
    for (int p = 1; p <= 3; ++p)
        missed.insert(w.game().state().ordre[std::size_t(p)]);
    run(w, QStringLiteral("right*49"));
    QVERIFY(!entry->isEnabled()); // not before the game's end
    run(w, QStringLiteral("right"));
    QVERIFY(entry->isEnabled());
    const int games = w.game().state().num_essai;

    if (byKeyboard) {
        w.key(Qt::Key_Menu);
        QVERIFY(menu->isVisible());
        QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
        QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
        QCOMPARE(menu->activeAction(), entry);
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
    } else {
        w.click(QPoint(300, 400), Qt::RightButton);
        QVERIFY(menu->isVisible());
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }
    QVERIFY(!menu->isVisible());
    // A start like the start button's, over the three missed countries.
    QCOMPARE(w.game().gameLength(), 3);
    QCOMPARE(w.dotsOf(Qt::white), quiz::kCountryCount);
    QCOMPARE(w.enabledDots(), quiz::kCountryCount);
    QCOMPARE(w.shownNames(), 0);
    QCOMPARE(w.f().Nbrerreur->caption(), QStringLiteral("0"));
    QCOMPARE(w.f().Nbrreussi->caption(), QStringLiteral("0"));
    QVERIFY(w.f().boutonVoir->isEnabled());
    std::set<int> asked;
    while (w.f().boutonPasse->isEnabled()) {
        asked.insert(w.asked());
        QCOMPARE(w.f().question->caption(), expectedLine(w.asked(), w.game()));
        run(w, QStringLiteral("right"));
    }
    QCOMPARE(asked, missed);
    QCOMPARE(w.f().question->caption(), QStringLiteral("Le jeu est terminé."));
    QCOMPARE(w.f().pays_a_voir->caption(), QStringLiteral("Fin"));
    QCOMPARE(int(w.game().state().num_essai), games + 1);
    QVERIFY(!entry->isEnabled()); // all three found
    // The start button plays a full game again.
    run(w, QStringLiteral("start"));
    QCOMPARE(w.game().gameLength(), quiz::kCountryCount);
}

QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
