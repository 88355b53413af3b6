// SPDX-License-Identifier: GPL-3.0-or-later
// The two editions of the map, chosen from the popup menu: the switch from every state of a
// game, today's texts and South Sudan's dot, and the settings file that remembers the choice.
#include "TImage.h"
#include "harness.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

using harness::Windows;
using harness::run;
using quiz::Edition;

namespace {

QImage mapOf(Edition e)
{
    return QImage(maps::file(e).path).convertToFormat(QImage::Format_RGB32);
}

QImage shownMap(Windows &w)
{
    return w.f().Image1->picture().convertToFormat(QImage::Format_RGB32);
}

void choose(Windows &w, QAction *entry)
{
    w.click(QPoint(300, 400), Qt::RightButton);
    QMenu *menu = w.f().PopupMenu1;
    QVERIFY(menu->isVisible());
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QVERIFY(!menu->isVisible());
}

// The first look of the edition: its map, dots and names, no game.
void expectNotStarted(Windows &w, Edition e)
{
    TForm1 &f = w.f();
    const int count = e == Edition::Today ? 54 : 53;
    QCOMPARE(f.edition(), e);
    QCOMPARE(w.game().phase(), quiz::Phase::NotStarted);
    QCOMPARE(int(w.game().boardCountries().size()), count);
    QVERIFY(shownMap(w) == mapOf(e));
    int dots = 0, names = 0;
    for (int n = 1; n <= quiz::kMaxCountry; ++n) {
        dots += w.dot(n)->isVisible() && w.dot(n)->isEnabled() && w.dot(n)->brushColor() == Qt::white;
        names += w.name(n)->isVisible();
    }
    QCOMPARE(dots, count);
    QCOMPARE(names, count);
    QCOMPARE(w.dot(54)->isVisible(), e == Edition::Today);
    QCOMPARE(w.dot(54)->isEnabled(), e == Edition::Today);
    QCOMPARE(w.name(29)->caption(), e == Edition::Today ? QStringLiteral("Eswatini") : QStringLiteral("Swaziland"));
    QCOMPARE(f.re_commencer->text(), QStringLiteral("&Commencer"));
    QVERIFY(!f.boutonPasse->isEnabled());
    QVERIFY(!f.boutonVoir->isEnabled());
    for (QWidget *hidden : std::initializer_list<QWidget *>{f.question, f.Label1, f.pays_a_voir, f.messageerreur,
                                                            f.Nbrerreur, f.messagereussi, f.Nbrreussi})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    QVERIFY(!f.Rejouer1->isEnabled());
    QCOMPARE(f.AfriqueToday->isChecked(), e == Edition::Today);
    QCOMPARE(f.Afrique1993->isChecked(), e == Edition::Africa1993);
}

void writeSettings(const QByteArray &content)
{
    QDir().mkpath(harness::settingsHome() + QStringLiteral("/Quelmar"));
    QFile file(harness::settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// What the quelmar category says while it lives.
struct QuelmarLog {
    static inline QStringList said;
    QtMessageHandler previous;
    QuelmarLog()
    {
        said.clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (context.category && QLatin1String(context.category) == QLatin1String("quelmar"))
                said << message;
            else if (!(type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))))
                QTextStream(stderr) << message << '\n';
        });
    }
    ~QuelmarLog() { qInstallMessageHandler(previous); }
};

void removeSettings()
{
    harness::settingsHome();
    QDir(harness::settingsHome() + QStringLiteral("/Quelmar")).removeRecursively();
    QFile::remove(harness::settingsHome() + QStringLiteral("/Quelmar"));
}

} // namespace

class TestEditions : public QObject {
    Q_OBJECT
private slots:
    void init() { removeSettings(); }
    void cleanup() { removeSettings(); }
    void switchFromEveryState_data();
    void switchFromEveryState();
    void choosingTheCurrentOneDoesNothing();
    void todaysQuestions_data();
    void todaysQuestions();
    void todaysGame();
    void settings_data();
    void settings();
    void unwritableSettingsLoseOnlyTheChoice();
};

void TestEditions::switchFromEveryState_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("fromToday");
    const QStringList states{"", "dot", "start", "start right", "start wrong pass", "start show", "start show*3 pass",
                             "start pass*52 right", "start pass*52 wrong", "start show*52 show", "start show pass*51 pass"};
    const QStringList names{"not started", "not started, a dot clicked", "first question", "answering",
                            "answering after a pass", "showing", "showing after a pass", "finished, last found",
                            "finished, last missed", "finished, last shown", "finished, last passed while showing"};
    for (bool today : {false, true})
        for (qsizetype i = 0; i < states.size(); ++i)
            QTest::addRow("%s, to %s", qPrintable(names[i]), today ? "the design's" : "today's")
                << states[i] << today;
}

void TestEditions::switchFromEveryState()
{
    QFETCH(QString, setup);
    QFETCH(bool, fromToday);
    Windows w;
    if (fromToday) {
        choose(w, w.f().AfriqueToday);
        expectNotStarted(w, Edition::Today);
    }
    QString s = setup;
    if (fromToday) // today's game has one country more
        s.replace(QStringLiteral("*52"), QStringLiteral("*53")).replace(QStringLiteral("*51"), QStringLiteral("*52"));
    run(w, s);
    const QString essai = w.f().essai->caption();
    const int games = w.game().state().num_essai;
    const Edition to = fromToday ? Edition::Africa1993 : Edition::Today;
    choose(w, fromToday ? w.f().Afrique1993 : w.f().AfriqueToday);
    expectNotStarted(w, to);
    QCOMPARE(w.f().essai->caption(), essai);
    QCOMPARE(int(w.game().state().num_essai), games);
    // And a game of the new edition starts as the first one does.
    run(w, QStringLiteral("start"));
    QCOMPARE(w.game().gameLength(), to == Edition::Today ? 54 : 53);
    QCOMPARE(w.enabledDots(), to == Edition::Today ? 54 : 53);
    QVERIFY(w.f().Nbrerreur->isVisible());
    QCOMPARE(w.f().Nbrerreur->caption(), QStringLiteral("0"));
    QCOMPARE(w.f().Nbrreussi->caption(), QStringLiteral("0"));
}

void TestEditions::choosingTheCurrentOneDoesNothing()
{
    Windows w;
    run(w, QStringLiteral("start right wrong"));
    const harness::GameSnapshot before(w);
    choose(w, w.f().Afrique1993);
    QVERIFY(harness::GameSnapshot(w) == before);
    QVERIFY(w.f().Afrique1993->isChecked());
    QVERIFY(!QFile::exists(harness::settingsFile())); // nothing changed, nothing written
}

void TestEditions::todaysQuestions_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("caption");
    QTest::newRow("14, Sudan since 2011") << 14 << QStringLiteral("Où est le Soudan ?") << QStringLiteral("Soudan");
    QTest::newRow("29, Eswatini") << 29 << QStringLiteral("Où est l'Eswatini ?") << QStringLiteral("Eswatini");
    QTest::newRow("54, South Sudan") << 54 << QStringLiteral("Où est le Soudan du Sud ?") << QStringLiteral("Soudan du Sud");
}

void TestEditions::todaysQuestions()
{
    QFETCH(int, country);
    Windows w;
    choose(w, w.f().AfriqueToday);
    QTEST(w.name(country)->caption(), "caption");
    run(w, QStringLiteral("start"));
    while (w.asked() != country)
        run(w, QStringLiteral("pass"));
    QTEST(w.f().question->caption(), "line");
    // Answered wrong: the right dot turns red and its name shows.
    run(w, QStringLiteral("wrong"));
    QCOMPARE(w.dot(country)->brushColor(), QColor(Qt::red));
    QVERIFY(w.name(country)->isVisible());
}

// South Sudan's dot and name sit clear of every other, and its dot answers like any.
void TestEditions::todaysGame()
{
    Windows w;
    choose(w, w.f().AfriqueToday);
    const QRect dot = w.dot(54)->geometry(), name = w.name(54)->geometry();
    for (int n = 1; n <= 53; ++n) {
        QVERIFY2(!w.dot(n)->geometry().intersects(dot), qPrintable(QString::number(n)));
        QVERIFY2(!w.name(n)->geometry().intersects(dot), qPrintable(QString::number(n)));
        QVERIFY2(!w.dot(n)->geometry().intersects(name), qPrintable(QString::number(n)));
    }
    QCOMPARE(w.f().childAt(harness::dotCentre(54)), static_cast<QWidget *>(w.dot(54)));
    QCOMPARE(w.name(54)->font(), w.name(14)->font());
    run(w, QStringLiteral("start right*54"));
    QCOMPARE(w.f().question->caption(), QStringLiteral("Le jeu est terminé."));
    QCOMPARE(int(w.game().state().rang), 55);
    QCOMPARE(w.f().Nbrreussi->caption(), QStringLiteral("54"));
    QCOMPARE(w.dotsOf(QColor(0, 255, 0)), 54);
}

void TestEditions::settings_data()
{
    QTest::addColumn<QByteArray>("content"); // "none" for no file at all
    QTest::addColumn<bool>("today");
    QTest::addColumn<QString>("warning");    // what the quelmar category says; empty for nothing
    QTest::newRow("first run") << QByteArray("none") << false << QString();
    QTest::newRow("today's") << QByteArray("[General]\nedition=today\n") << true << QString();
    QTest::newRow("the design's") << QByteArray("[General]\nedition=1993-2011\n") << false << QString();
    QTest::newRow("empty") << QByteArray() << false << QString();
    QTest::newRow("a foreign file") << QByteArray("[Colours]\nsea=blue\nlast=Zanzibar\n") << false << QString();
    QTest::newRow("an edition that is none") << QByteArray("[General]\nedition=Atlantis\n") << false
                                             << QStringLiteral("ignoring the edition \"Atlantis\"");
    QTest::newRow("a number") << QByteArray("[General]\nedition=54\n") << false << QStringLiteral("ignoring the edition \"54\"");
    QTest::newRow("garbled") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[[[\xff\xfe]\n\x01\x02", 22) << false
                             << QStringLiteral("ignoring the settings");
    // Lines that would read as keys are still no text: not a settings file.
    QTest::newRow("garbled, with keys") << QByteArray("\xff\xfe=\x01\nedition\x02=\x03\n", 12) << false
                                        << QStringLiteral("ignoring the settings");
    QTest::newRow("comments") << QByteArray("# mine\n[General]\n; today, for the class\nedition=today\n") << true << QString();
    QTest::newRow("a NUL byte") << QByteArray("[General]\nedition=today\0\n", 25) << false
                                << QStringLiteral("ignoring the edition \"today\\x00\"");
    QTest::newRow("a folder where the file should be") << QByteArray("folder") << false << QStringLiteral("ignoring the settings");
}

void TestEditions::settings()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, today);
    QFETCH(QString, warning);
    if (content == "folder")
        QVERIFY(QDir().mkpath(harness::settingsFile()));
    else if (content != "none")
        writeSettings(content);
    const QByteArray before = QFile::exists(harness::settingsFile()) && content != "folder"
                                  ? [] { QFile f(harness::settingsFile()); f.open(QIODevice::ReadOnly); return f.readAll(); }()
                                  : QByteArray();
    {
        const QuelmarLog log;
        Windows w;
        expectNotStarted(w, today ? Edition::Today : Edition::Africa1993);
        run(w, QStringLiteral("start right"));
        if (warning.isEmpty())
            QVERIFY2(log.said.isEmpty(), qPrintable(log.said.join(QLatin1Char('\n'))));
        else
            QVERIFY2(log.said.size() == 1 && log.said[0].startsWith(warning), qPrintable(QString::number(log.said.size()) + log.said.join(QLatin1Char('\n'))));
    }
    // Reading never writes: the file is as it was, or still absent.
    if (content == "none")
        QVERIFY(!QFile::exists(harness::settingsFile()));
    else if (content != "folder") {
        QFile f(harness::settingsFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
    // A choice is remembered by the next run, whatever was there before (but a folder).
    if (content == "folder")
        return;
    {
        const QuelmarLog quiet;
        Windows w;
        choose(w, today ? w.f().Afrique1993 : w.f().AfriqueToday);
    }
    Windows again;
    expectNotStarted(again, today ? Edition::Africa1993 : Edition::Today);
}

void TestEditions::unwritableSettingsLoseOnlyTheChoice()
{
    // A file where the settings folder should be: nothing can be written there.
    QFile blocker(harness::settingsHome() + QStringLiteral("/Quelmar"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot remember the edition")));
    Windows w;
    choose(w, w.f().AfriqueToday);
    expectNotStarted(w, Edition::Today);
    run(w, QStringLiteral("start right*54"));
    QCOMPARE(w.f().Nbrreussi->caption(), QStringLiteral("54"));
    Windows next;
    expectNotStarted(next, Edition::Africa1993);
}

QTEST_MAIN(TestEditions)
#include "tst_editions.moc"
