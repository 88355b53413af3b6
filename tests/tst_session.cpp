// SPDX-License-Identifier: GPL-3.0-or-later
// The game session on its own, over a board that records what it is told, without the main
// window: every listener hears the whole game once the board shows each move, choices are
// remembered, and the record and "Mes progrès" follow the session alone.
#include "gamesession.h"
#include "learning.h"
#include "progress.h"
#include "recordingboard.h"
#include "settingsfile.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>

using harness::RecordingBoard;
using quiz::Phase;

namespace {

QString phaseName(Phase p)
{
    // There is no default case, so a phase outside these four falls through to the empty string
    // below, and the follower would then note a bare "phase ".
    switch (p) {
    case Phase::NotStarted: return QStringLiteral("not started");
    case Phase::Asking: return QStringLiteral("asking");
    case Phase::Showing: return QStringLiteral("showing");
    case Phase::Finished: return QStringLiteral("finished");
    }
    return {};
}

// Writes down all the session says, and what the board and the rules show when it says it.
struct Follower : QObject {
    // Each entry is a fixed word, then numbers, with enums written as their integer values. The
    // tests compare whole lists, count entries by prefix, or cut the number out, as mid(4) does
    // with "put 12" to give "12".
    QStringList heard;
    // It also rises when a question is put in a phase other than asking or showing, and when an
    // answer carries a negative thinking time.
    int boardWrong = 0; // a question heard of before the board shows it

    // The follower is the context of every connection, so Qt drops them all when it is destroyed.
    // The board is read inside the signal itself, which is what makes the order of telling and
    // showing testable.
    Follower(GameSession &s, const RecordingBoard &board)
    {
        connect(&s, &GameSession::gameStarted, this, [this](quiz::Edition, quiz::GameKind kind, const std::vector<int> &list) {
            heard << QStringLiteral("started %1 %2").arg(int(kind)).arg(list.size());
        });
        connect(&s, &GameSession::questionPut, this, [this, &s, &board](int country) {
            heard << QStringLiteral("put %1").arg(country);
            // The expected text depends on the edition, so it is looked up with the one the
            // session has at that moment.
            const std::string text = quiz::country(country, s.edition()).question;
            if (board.country != text || (s.phase() != Phase::Asking && s.phase() != Phase::Showing))
                ++boardWrong;
        });
        connect(&s, &GameSession::answered, this, [this](int country, quiz::Outcome outcome, qint64 thinkMs) {
            heard << QStringLiteral("answered %1 %2").arg(country).arg(int(outcome));
            if (thinkMs < 0)
                ++boardWrong;
        });
        connect(&s, &GameSession::gameEnded, this, [this] { heard << QStringLiteral("ended"); });
        connect(&s, &GameSession::phaseChanged, this, [this](Phase p) { heard << QStringLiteral("phase ") + phaseName(p); });
        connect(&s, &GameSession::editionChosen, this, [this](quiz::Edition e) { heard << QStringLiteral("edition %1").arg(int(e)); });
        connect(&s, &GameSession::regionChosen, this, [this](quiz::Region r) { heard << QStringLiteral("region %1").arg(int(r)); });
        connect(&s, &GameSession::moved, this, [this] { heard << QStringLiteral("moved"); });
    }
    // Callers pass the trailing space too, so that a prefix matches a whole first word. Each match
    // adds 1, a bool turned into an int.
    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &h : heard)
            n += h.startsWith(prefix);
        return n;
    }
};

struct Session {
    // Declared before the session, which takes it in its constructor: members are built in this
    // order and destroyed in reverse.
    RecordingBoard board;
    GameSession session;
    // Seeds run 7, 8, 9 and so on, the same in each run. The seed source holds a pointer to this
    // object, so a Session must stay where it was built.
    std::uint64_t seed = 7;

    explicit Session(quiz::Edition edition = quiz::Edition::Africa1993, quiz::Region region = quiz::Region::All)
        : board(quiz::editionCountries(quiz::Edition::Today)), session(board, edition, region) // room for both
    {
        session.setSeedSource([this] { return seed++; });
        session.prepare();
    }
    // Valid only while a question is open. Positions count from 1, and after a game that ends on a
    // right answer rang is one past the last, outside the list.
    int asked() const
    {
        const quiz::State &s = session.quiz().state();
        return s.ordre[std::size_t(s.rang)];
    }
    // Finds a dot to answer wrongly with, or 0 if none is left. The board has 54 dots even when
    // the game plays 53 countries, so being white is not enough: the country must also be in the
    // game.
    int otherWhite() const
    {
        for (const auto &[n, colour] : board.dots)
            if (n != asked() && colour == quiz::kWhite && session.quiz().inGame(n))
                return n;
        return 0;
    }
};

// A file that is missing or can't be opened reads as empty text.
QString settingsText()
{
    QFile f(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Quelmar/Quelmar.conf"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before each test function. The settings directory is shared by them all,
    // so what one test writes is still on disk for the next.
    void init() { toolkit::SettingsFile::reloadUser(); }
    void twoListenersHearAWholeGame();
    void choicesAreToldAndRemembered();
    void learningFollowsTheSession();
    void progressFollowsTheSession();

private:
    QTemporaryDir config_, data_;
};

void TestSession::initTestCase()
{
    // Qt Test runs this once, ahead of the tests, so the sessions they build find temporary
    // directories in place of the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
}

void TestSession::twoListenersHearAWholeGame()
{
    Session s;
    Follower one(s.session, s.board), two(s.session, s.board);
    s.session.answer(1); // before the first game: nothing to hear but the move
    QCOMPARE(one.heard, QStringList{"moved"});
    s.session.start();
    // Over 53 questions, i = 3, 10, up to 52 gives 8 wrong answers, i = 5, 12, up to 47 gives 7
    // passes, and the other 38 are right.
    for (int i = 0; s.session.phase() == Phase::Asking; ++i) {
        if (i % 7 == 3)
            s.session.answer(s.otherWhite());
        else if (i % 7 == 5)
            s.session.pass();
        else
            s.session.answer(s.asked());
    }
    QCOMPARE(s.session.phase(), Phase::Finished);
    QCOMPARE(one.heard, two.heard);
    QCOMPARE(one.boardWrong, 0);
    // Entry 0 is the "moved" from the answer before the game, so the game's own entries start at
    // 1: started, put, phase, moved, then the first answer at 5.
    QCOMPARE(one.heard[1], QStringLiteral("started 0 53"));
    QVERIFY(one.heard[2].startsWith(QLatin1String("put ")));
    QCOMPARE(one.heard.mid(3, 2), (QStringList{"phase asking", "moved"}));
    QCOMPARE(one.count(QStringLiteral("put ")), 53);
    QCOMPARE(one.count(QStringLiteral("answered ")), 53);
    QCOMPARE(one.heard.mid(one.heard.size() - 3), (QStringList{"ended", "phase finished", "moved"}));
    // Each answer is heard before the next question, the one the board then shows.
    QCOMPARE(one.heard.indexOf(QRegularExpression(QStringLiteral("answered .*"))), 5);
    // Whoever connects later hears the next game whole.
    Follower three(s.session, s.board);
    s.session.start();
    s.session.show();
    // Entries 1, 4 and 5 hold country numbers that depend on the draw, so they stand for
    // themselves here and are checked apart below.
    QCOMPARE(three.heard, (QStringList{"started 0 53", three.heard[1], "phase asking", "moved", three.heard[4],
                                       three.heard[5], "phase showing", "moved"}));
    QCOMPARE(three.heard[4], QStringLiteral("answered %1 3").arg(three.heard[1].mid(4))); // the one asked, shown
    QVERIFY(three.heard[5].startsWith(QLatin1String("put ")));
}

void TestSession::choicesAreToldAndRemembered()
{
    Session s;
    Follower f(s.session, s.board);
    s.session.setEdition(quiz::Edition::Today); // this run only
    QCOMPARE(f.heard, (QStringList{"edition 1", "moved"}));
    // This relies on no earlier test having chosen an edition, since they share the settings file.
    QVERIFY(!settingsText().contains(QLatin1String("edition")));
    QCOMPARE(int(s.session.quiz().boardCountries().size()), 54);
    s.session.start();
    f.heard.clear();
    s.session.chooseEdition(quiz::Edition::Africa1993);
    // The phase is told this time because a game was under way; the first change of edition came
    // before any game and left the phase as it was.
    QCOMPARE(f.heard, (QStringList{"edition 0", "phase not started", "moved"}));
    QVERIFY(settingsText().contains(QLatin1String("edition=1993-2011")));
    s.session.chooseRegion(quiz::Region::West);
    QVERIFY(settingsText().contains(QLatin1String("region=west")));
    f.heard.clear();
    s.session.chooseRegion(quiz::Region::West); // the same again: nothing to tell or write
    QCOMPARE(f.heard, QStringList());
    s.session.start();
    QCOMPARE(s.session.quiz().gameLength(), 16);
    QCOMPARE(f.heard.first(), QStringLiteral("started 3 16"));
}

void TestSession::learningFollowsTheSession()
{
    QTemporaryDir dir;
    record::Record rec(dir.filePath(QStringLiteral("progres.sqlite")));
    Session s;
    // Declared last, so it is destroyed before the record and the session it was given.
    Learning learning(s.session, rec, nullptr);
    int kept = 0;
    connect(&learning, &Learning::answerKept, this, [&kept] { ++kept; });
    learning.open();
    QVERIFY(rec.recording());
    QCOMPARE(learning.reviewAction()->text(), QStringLiteral("Réviser (0 pays)"));

    std::set<int> missed;
    s.session.start();
    // The four passes land in box 1, due at once, and the 49 right answers in box 2, due the next
    // day, which leaves four to review.
    for (int i = 0; s.session.phase() == Phase::Asking; ++i) {
        if (i < 4) {
            missed.insert(s.asked());
            s.session.pass();
        } else {
            s.session.answer(s.asked());
        }
    }
    QCOMPARE(kept, 53);
    const auto games = rec.lastGames(1);
    QCOMPARE(games.size(), 1);
    QCOMPARE(games[0].rights, 49);
    QCOMPARE(games[0].passes, 4);
    QVERIFY(games[0].ended);
    // The game's end counts the review; the review plays exactly those.
    QCOMPARE(learning.reviewAction()->text(), QStringLiteral("Réviser (4 pays)"));
    learning.reviewAction()->trigger();
    QCOMPARE(s.session.quiz().gameKind(), quiz::GameKind::Review);
    const auto &list = s.session.quiz().gameCountries();
    // Compared as sets, since only which countries are listed matters here, not their order.
    QCOMPARE(std::set<int>(list.begin(), list.end()), missed);
    // Another edition has its own review.
    s.session.setEdition(quiz::Edition::Today);
    QCOMPARE(learning.reviewAction()->text(), QStringLiteral("Réviser (0 pays)"));
}

void TestSession::progressFollowsTheSession()
{
    QTemporaryDir dir;
    record::Record rec(dir.filePath(QStringLiteral("progres.sqlite")));
    Session s;
    // Held by pointer so that the test can destroy it while the session and the record are still
    // alive.
    auto learning = std::make_unique<Learning>(s.session, rec, nullptr);
    learning->progressAction()->trigger();
    ProgressWindow *p = learning->progressWindow();
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->map->rows().size(), 53);
    QCOMPARE(p->legend[0]->text(), QStringLiteral("jamais demandé : 53 pays"));
    s.session.start();
    s.session.pass();
    s.session.answer(s.asked());
    // Two of the 53 have now been asked. The check is retried while events are processed, so the
    // window may refresh after the answer returns.
    QTRY_COMPARE(p->legend[0]->text(), QStringLiteral("jamais demandé : 51 pays"));
    s.session.setEdition(quiz::Edition::Today);
    QTRY_COMPARE(p->map->rows().size(), 54);
    // The window goes with its owner, which lets go of it first.
    QPointer<ProgressWindow> gone(p);
    // From here p dangles; only the QPointer, which Qt clears when the window is destroyed, may be
    // looked at.
    learning.reset();
    QVERIFY(!gone);
}

// Actions, labels and a visible window need a full QApplication, which this macro creates when
// widgets are in use.
QTEST_MAIN(TestSession)
#include "tst_session.moc"
