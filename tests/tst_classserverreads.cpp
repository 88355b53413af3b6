// SPDX-License-Identifier: GPL-3.0-or-later
// What each login reads back from the school's server, against a real PostgreSQL the test starts
// in a temporary folder, with the schema the school runs: the pupils kept apart by the server's
// row-level security, a pupil's records on two machines made one, and "Ma classe" from the
// server's summaries. Skips, saying why, where PostgreSQL cannot be started.
#include "classserverfixture.h"
#include "schedule.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QTest>

using record::ClassLink;
using record::Record;
using quiz::Edition;
using quiz::GameKind;
using quiz::Outcome;
using quiz::QuestionKind;

namespace {

// A game as a machine plays it: answer i at start + (i + 1) s, ended with its last answer
// when finished, as the window ends it.
struct Played {
    Edition edition;
    GameKind kind;
    QuestionKind question;
    int length;
    qint64 start;
    std::vector<std::pair<int, Outcome>> answers;
    bool finished;
    quiz::AnswerWay way = quiz::AnswerWay::Click;
};

void play(Record &r, const Played &g)
{
    r.gameStarted(g.edition, g.kind, g.length, g.start, g.question, g.way);
    for (std::size_t i = 0; i < g.answers.size(); ++i)
        r.answer(g.answers[i].first, g.answers[i].second, g.start + qint64(i + 1) * 1000, 700);
    if (g.finished)
        r.gameEnded(g.start + qint64(g.answers.size()) * 1000);
}

// What the windows read of a record for one kind of question answered one way, as text.
QStringList everythingShown(Record &r, qint64 now, QuestionKind k, quiz::AnswerWay way)
{
    QStringList lines;
    for (Edition e : quiz::kEditions)
        for (const record::CountryProgress &c : r.progress(e, now, k, way))
            if (c.asked)
                lines << QStringLiteral("%1 %2 %3: asked %4 right %5 box %6 last %7 level %8")
                             .arg(record::questionText(k))
                             .arg(int(e))
                             .arg(c.country)
                             .arg(c.asked)
                             .arg(c.right)
                             .arg(c.box)
                             .arg(c.lastAsked)
                             .arg(int(c.level));
    for (Edition e : quiz::kEditions)
        lines << QStringLiteral("%1 due in %2: %3").arg(record::questionText(k)).arg(int(e)).arg(r.due(e, now, k, way).size());
    const record::Figures f = r.figures(k, way);
    lines << QStringLiteral("%1 figures: %2 played %3 finished, best %4/%5 in %6/%7")
                 .arg(record::questionText(k))
                 .arg(f.played)
                 .arg(f.finished)
                 .arg(f.bestScore[0].value_or(-1))
                 .arg(f.bestScore[1].value_or(-1))
                 .arg(f.bestTime[0].value_or(-1))
                 .arg(f.bestTime[1].value_or(-1));
    for (const record::GameSummary &g : r.lastGames(20, k, way))
        lines << QStringLiteral("%1 game at %2 ended %3: edition %4 kind %5 length %6, %7 right %8 errors %9 passes")
                     .arg(record::questionText(k))
                     .arg(g.started)
                     .arg(g.ended.value_or(-1))
                     .arg(int(g.edition))
                     .arg(int(g.kind))
                     .arg(g.length)
                     .arg(g.rights)
                     .arg(g.errors)
                     .arg(g.passes);
    return lines;
}

// The same for every edition, kind of question and way of answering.
QStringList everythingShown(Record &r, qint64 now)
{
    QStringList lines;
    for (quiz::AnswerWay way : quiz::kAnswerWays)
        for (QuestionKind k : quiz::kQuestionKinds)
            for (const QString &line : everythingShown(r, now, k, way))
                lines << record::answerText(way) + QLatin1Char(' ') + line;
    return lines;
}

} // namespace

class TestClassServerReads : public ClassServerTest {
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void rowLevelSecurity();
    void twoRecordsOnePupil();
    void fetchedAsIfPlayedHere();
    void classViewFromSummaries();
    void waysKeptApart();
    void olderServerReadsAsClicks();
};

// Through psql with A's own login: B's answers cannot be read, changed or deleted, no answer
// can be added as B, and no class can be read; the teacher reads the class and writes nothing.
void TestClassServerReads::rowLevelSecurity()
{
    pg_.admin(QStringLiteral(
        "INSERT INTO quelmar.answers (id, pupil, game, game_started, game_length, at, edition, kind, country, outcome, think_ms)"
        " VALUES (gen_random_uuid(), 'bob', gen_random_uuid(), 1, 53, 2, 'today', 'full', 4, 'right', 10),"
        " (gen_random_uuid(), 'carole', gen_random_uuid(), 1, 53, 2, 'today', 'full', 5, 'wrong', 10)"));
    const QString a = password(QStringLiteral("alice"));
    QString out;
    QVERIFY2(pg_.psqlAs(QStringLiteral("alice"), a, QStringLiteral("SELECT count(*) FROM quelmar.answers"), &out), qPrintable(out));
    QCOMPARE(out, QStringLiteral("0"));
    QVERIFY(!pg_.psqlAs(QStringLiteral("alice"), a, QStringLiteral("UPDATE quelmar.answers SET outcome = 'wrong'"), &out));
    QVERIFY2(out.contains(QLatin1String("permission denied")), qPrintable(out));
    QVERIFY(pg_.psqlAs(QStringLiteral("alice"), a, QStringLiteral("DELETE FROM quelmar.answers WHERE pupil = 'bob'"), &out));
    QVERIFY(!pg_.psqlAs(QStringLiteral("alice"), a,
                        QStringLiteral("INSERT INTO quelmar.answers (id, pupil, game, game_started, game_length, at, edition, kind,"
                                       " country, outcome, think_ms) VALUES (gen_random_uuid(), 'bob', gen_random_uuid(), 1, 53, 2,"
                                       " 'today', 'full', 4, 'right', 10)"),
                        &out));
    QVERIFY2(out.contains(QLatin1String("row-level security")), qPrintable(out));
    QVERIFY(!pg_.psqlAs(QStringLiteral("alice"), a, QStringLiteral("SELECT name FROM quelmar.classes"), &out));
    QVERIFY2(out.contains(QLatin1String("permission denied")), qPrintable(out));
    QVERIFY(pg_.psqlAs(QStringLiteral("alice"), a, QStringLiteral("SELECT quelmar.is_teacher()"), &out));
    QCOMPARE(out, QStringLiteral("f"));
    QCOMPARE(onServer(QStringLiteral("bob")), 1);

    const QString t = password(QStringLiteral("mme_martin"));
    QVERIFY(pg_.psqlAs(QStringLiteral("mme_martin"), t, QStringLiteral("SELECT pupil FROM quelmar.answers ORDER BY 1"), &out));
    QCOMPARE(out, QStringLiteral("bob")); // carole is in another teacher's class
    QVERIFY(pg_.psqlAs(QStringLiteral("mme_martin"), t, QStringLiteral("SELECT name FROM quelmar.classes"), &out));
    QCOMPARE(out, QStringLiteral("CM2 A"));
    QVERIFY(!pg_.psqlAs(QStringLiteral("mme_martin"), t, QStringLiteral("DELETE FROM quelmar.answers"), &out));
    QVERIFY(pg_.psqlAs(QStringLiteral("mme_martin"), t, QStringLiteral("SELECT quelmar.is_teacher()"), &out));
    QCOMPARE(out, QStringLiteral("t"));

    // The pupil's program learns it is no teacher's; the teacher's that it is.
    for (const char *who : {"alice", "mme_martin"}) {
        join(QLatin1String(who), password(QLatin1String(who)));
        Record r(recordPath(QLatin1String(who)));
        QVERIFY(r.open());
        ClassLink link(r);
        QSignalSpy rounds(&link, &ClassLink::roundOver);
        QVERIFY(link.start());
        QVERIFY(rounds.wait(10000));
        QCOMPARE(rounds[0][0].toBool(), true);
        QCOMPARE(link.teacher(), qstrcmp(who, "mme_martin") == 0);
    }
}

// One pupil, two machines, two local records: each ends with every answer of both, and the
// review boxes and games follow the answers from the other machine.
void TestClassServerReads::twoRecordsOnePupil()
{
    join(QStringLiteral("carole"), password(QStringLiteral("carole")));
    Record a(recordPath(QStringLiteral("a"))), b(recordPath(QStringLiteral("b")));
    QVERIFY(a.open() && b.open());
    give(a, 60, kNoon);
    b.gameStarted(Edition::Today, GameKind::Full, 54, kNoon + 500000);
    for (int i = 1; i <= 20; ++i)
        b.answer(i, Outcome::Right, kNoon + 500000 + i * 1000, 300);
    ClassLink la(a), lb(b);
    la.setInterval(200);
    lb.setInterval(200);
    QSignalSpy arrivedA(&la, &ClassLink::answersArrived), arrivedB(&lb, &ClassLink::answersArrived);
    QVERIFY(la.start() && lb.start());
    QVERIFY(waitSent(a, 20000) && waitSent(b, 20000));
    QTRY_VERIFY_WITH_TIMEOUT(!arrivedA.isEmpty() && !arrivedB.isEmpty(), 20000);
    QTest::qWait(600); // a round more each: nothing else comes
    for (Record *r : {&a, &b}) {
        int answers = 0;
        for (const auto &g : r->lastGames(10))
            answers += g.rights + g.errors + g.passes;
        QCOMPARE(answers, 80);
        QCOMPARE(r->lastGames(10).size(), 3);
        // Country 1 of the old map: answered right at 53 and wrong at 0, in that order of time.
        const auto rows = r->progress(Edition::Africa1993, kNoon + 100000);
        QCOMPARE(rows[0].asked, 2);
        QCOMPARE(r->progress(Edition::Today, kNoon + 600000)[0].box, quiz::review::nextBox(0, Outcome::Right));
    }
    QCOMPARE(onServer(QStringLiteral("carole")), 80);
}

// Each machine's games, of every kind of question and way of answering, reach the other one's record as if they had
// been played there: boxes, counts, figures and games, compared with a record where all of them
// were played one after another. The other machine's games come earlier and later than its own.
void TestClassServerReads::fetchedAsIfPlayedHere()
{
    join(QStringLiteral("carole"), password(QStringLiteral("carole")));
    const qint64 day = 86400000;
    std::vector<std::pair<int, Outcome>> all53, all54, capitals, review;
    for (int n = 1; n <= 53; ++n)
        all53.emplace_back(n, n % 4 ? Outcome::Right : n % 8 ? Outcome::Wrong : Outcome::Passed);
    for (int n = 1; n <= 54; ++n)
        all54.emplace_back(n, Outcome::Right);
    for (int n = 1; n <= 10; ++n)
        capitals.emplace_back(n, n % 3 ? Outcome::Right : Outcome::Shown);
    for (int n : {4, 8, 12})
        review.emplace_back(n, Outcome::Right);
    const std::vector<Played> onA{{Edition::Africa1993, GameKind::Full, QuestionKind::Countries, 53, kNoon - 10 * day, all53, true},
                                  {Edition::Africa1993, GameKind::Full, QuestionKind::Capitals, 53, kNoon - 3 * day, capitals, false},
                                  {Edition::Africa1993, GameKind::Full, QuestionKind::Countries, 53, kNoon - 5 * day, all53, true,
                                   quiz::AnswerWay::Write}};
    const std::vector<Played> onB{{Edition::Today, GameKind::Full, QuestionKind::Flags, 54, kNoon - 7 * day, all54, true},
                                  {Edition::Africa1993, GameKind::Review, QuestionKind::Countries, 3, kNoon - day, review, true},
                                  {Edition::Today, GameKind::Full, QuestionKind::Capitals, 54, kNoon - 2 * day, capitals, false},
                                  {Edition::Africa1993, GameKind::Full, QuestionKind::Countries, 53, kNoon - 4 * day, capitals, false,
                                   quiz::AnswerWay::Choose}};
    Record a(recordPath(QStringLiteral("a"))), b(recordPath(QStringLiteral("b"))), here(recordPath(QStringLiteral("here")));
    QVERIFY(a.open() && b.open() && here.open());
    std::vector<Played> inOrder = onA;
    inOrder.insert(inOrder.end(), onB.begin(), onB.end());
    std::sort(inOrder.begin(), inOrder.end(), [](const Played &x, const Played &y) { return x.start < y.start; });
    for (const Played &g : inOrder)
        play(here, g);
    for (const Played &g : onA)
        play(a, g);
    for (const Played &g : onB)
        play(b, g);

    ClassLink la(a), lb(b);
    la.setInterval(200);
    lb.setInterval(200);
    QVERIFY(la.start() && lb.start());
    QVERIFY(waitSent(a, 20000) && waitSent(b, 20000));
    QSignalSpy roundsA(&la, &ClassLink::roundOver), roundsB(&lb, &ClassLink::roundOver);
    QTRY_VERIFY_WITH_TIMEOUT(roundsA.size() >= 2 && roundsB.size() >= 2, 20000); // each has fetched after both sent
    const QStringList expected = everythingShown(here, kNoon);
    QVERIFY(expected.size() > 100);
    QCOMPARE(everythingShown(a, kNoon), expected);
    QCOMPARE(everythingShown(b, kNoon), expected);
    QCOMPARE(onServer(QStringLiteral("carole")), 53 + 10 + 53 + 54 + 3 + 10 + 10);
    QVERIFY(expected.filter(QStringLiteral("write pays 0 ")).size() == 53 && !expected.filter(QStringLiteral("choose pays")).isEmpty());
}

// "Ma classe" reads the summaries the server keeps as answers come and go; they give what the
// answers themselves give, for each kind of question, after sending and after a pupil forgets.
// Pupils read only their own summaries, teachers only their classes'.
void TestClassServerReads::classViewFromSummaries()
{
    const qint64 day = 86400000;
    std::vector<std::pair<int, Outcome>> some, others;
    for (int n = 1; n <= 53; ++n) {
        some.emplace_back(n, n % 5 ? Outcome::Right : Outcome::Wrong);
        others.emplace_back(54 - n, n % 2 ? Outcome::Right : Outcome::Passed);
    }
    for (const char *who : {"alice", "bob", "carole"}) {
        join(QLatin1String(who), password(QLatin1String(who)));
        Record r(recordPath(QLatin1String(who)));
        QVERIFY(r.open());
        for (int g = 0; g < 6; ++g)
            play(r, {Edition::Africa1993, GameKind::Full, quiz::kQuestionKinds[std::size_t(g % 3)], 53, kNoon - (20 - g * 3) * day,
                     g % 2 ? some : others, true});
        ClassLink link(r);
        link.setInterval(200);
        QVERIFY(link.start());
        QVERIFY(waitSent(r, 20000));
    }
    join(QStringLiteral("mme_martin"), password(QStringLiteral("mme_martin")));
    const auto views = [](record::ClassFilter f) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("teacher"));
        db.setConnectOptions(QStringLiteral("service=quelmar"));
        QStringList both;
        if (!db.open())
            return QStringList{db.lastError().text()};
        for (int dated = 0; dated < 2; ++dated) {
            f.from = dated ? 1 : 0;
            const record::ClassView v = record::readClassView(db, f);
            QStringList text{v.className, v.error};
            for (const record::PupilRow &p : v.pupils)
                text << QStringLiteral("%1: %2 games, last %3, %4 known %5 in progress %6 to review")
                            .arg(p.role)
                            .arg(p.games)
                            .arg(p.last)
                            .arg(p.known)
                            .arg(p.inProgress)
                            .arg(p.toReview);
            for (const auto &[country, share] : v.knownShare)
                text << QStringLiteral("%1 known by %2").arg(country).arg(share);
            for (const auto &[country, count] : v.missed)
                text << QStringLiteral("%1 missed %2").arg(country).arg(count);
            both << text.join(QLatin1Char('\n'));
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("teacher"));
        return both;
    };
    for (QuestionKind k : quiz::kQuestionKinds) {
        record::ClassFilter f;
        f.question = record::questionText(k);
        f.now = kNoon;
        const QStringList two = views(f);
        QCOMPARE(two.size(), 2);
        QCOMPARE(two[0], two[1]);
        QVERIFY2(two[0].contains(QLatin1String("alice: 2 games")) && two[0].contains(QLatin1String("bob: 2 games")), qPrintable(two[0]));
        QVERIFY2(!two[0].contains(QLatin1String("carole")), qPrintable(two[0]));
        QVERIFY2(two[0].contains(QLatin1String("missed")), qPrintable(two[0]));
    }
    QCOMPARE(pg_.admin(QStringLiteral("SELECT sum(asked) FROM quelmar.summary")), QStringLiteral("954")); // 3 pupils x 6 x 53

    // Alice forgets her progress: her summaries go with her answers, Bob's stay.
    QString out;
    QVERIFY(pg_.psqlAs(QStringLiteral("alice"), password(QStringLiteral("alice")), QStringLiteral("DELETE FROM quelmar.answers"), &out));
    QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.summary WHERE pupil = 'alice'")), QStringLiteral("0"));
    QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.games WHERE pupil = 'alice'")), QStringLiteral("0"));
    record::ClassFilter f;
    f.now = kNoon;
    const QStringList after = views(f);
    QCOMPARE(after[0], after[1]);
    QVERIFY2(after[0].contains(QLatin1String("alice: 0 games")) && after[0].contains(QLatin1String("bob: 2 games")), qPrintable(after[0]));

    // Who reads which summaries: a pupil their own, a teacher their classes', nobody writes them.
    QVERIFY(pg_.psqlAs(QStringLiteral("bob"), password(QStringLiteral("bob")),
                       QStringLiteral("SELECT DISTINCT pupil FROM quelmar.summary UNION SELECT DISTINCT pupil FROM quelmar.games"), &out));
    QCOMPARE(out, QStringLiteral("bob"));
    QVERIFY(!pg_.psqlAs(QStringLiteral("bob"), password(QStringLiteral("bob")),
                        QStringLiteral("UPDATE quelmar.summary SET streak = 9"), &out));
    QVERIFY2(out.contains(QLatin1String("permission denied")), qPrintable(out));
    QVERIFY(pg_.psqlAs(QStringLiteral("mme_martin"), password(QStringLiteral("mme_martin")),
                       QStringLiteral("SELECT string_agg(DISTINCT pupil::text, ',') FROM quelmar.summary"), &out));
    QCOMPARE(out, QStringLiteral("bob")); // alice forgot; carole is another teacher's
    QVERIFY(!pg_.psqlAs(QStringLiteral("mme_martin"), password(QStringLiteral("mme_martin")),
                        QStringLiteral("DELETE FROM quelmar.games"), &out));
}

// The server keeps each way of answering apart: a country found on the map but named wrong is
// known by clicks and to review by names, in the summaries, the games and "Ma classe".
void TestClassServerReads::waysKeptApart()
{
    join(QStringLiteral("alice"), password(QStringLiteral("alice")));
    Record r(recordPath(QStringLiteral("alice")));
    QVERIFY(r.open());
    const qint64 day = 86400000;
    std::vector<std::pair<int, Outcome>> right, wrong;
    for (int n = 1; n <= 5; ++n) {
        right.emplace_back(n, Outcome::Right);
        wrong.emplace_back(n, Outcome::Wrong);
    }
    for (int g = 0; g < 4; ++g)
        play(r, {Edition::Africa1993, GameKind::Practice, QuestionKind::Countries, 5, kNoon - (30 - g * 8) * day, right, true});
    play(r, {Edition::Africa1993, GameKind::Practice, QuestionKind::Countries, 5, kNoon - day, wrong, true, quiz::AnswerWay::Write});
    ClassLink link(r);
    link.setInterval(200);
    QVERIFY(link.start());
    QVERIFY(waitSent(r, 20000));
    QCOMPARE(pg_.admin(QStringLiteral("SELECT answer, count(*) FROM quelmar.answers WHERE pupil = 'alice' GROUP BY 1 ORDER BY 1")),
             QStringLiteral("click|20\nwrite|5"));
    QCOMPARE(pg_.admin(QStringLiteral("SELECT answer, count(*), sum(asked), sum(misses) FROM quelmar.summary WHERE pupil = 'alice'"
                                      " GROUP BY 1 ORDER BY 1")),
             QStringLiteral("click|5|20|0\nwrite|5|5|5"));
    QCOMPARE(pg_.admin(QStringLiteral("SELECT answer, count(*) FROM quelmar.games WHERE pupil = 'alice' GROUP BY 1 ORDER BY 1")),
             QStringLiteral("click|4\nwrite|1"));

    join(QStringLiteral("mme_martin"), password(QStringLiteral("mme_martin")));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("teacher"));
    db.setConnectOptions(QStringLiteral("service=quelmar"));
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    QStringList seen;
    for (quiz::AnswerWay way : quiz::kAnswerWays)
        for (qint64 from : {qint64(0), qint64(1)}) { // from the summaries, and from the answers
            record::ClassFilter f;
            f.answer = record::answerText(way);
            f.from = from;
            f.now = kNoon;
            const record::ClassView v = record::readClassView(db, f);
            QVERIFY2(v.error.isEmpty(), qPrintable(v.error));
            for (const record::PupilRow &p : v.pupils)
                if (p.role == QLatin1String("alice"))
                    seen << QStringLiteral("%1: %2 games, %3 known, %4 to review, %5 missed")
                                .arg(f.answer)
                                .arg(p.games)
                                .arg(p.known)
                                .arg(p.toReview)
                                .arg(v.missed.size());
        }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("teacher"));
    QCOMPARE(seen, (QStringList{"click: 4 games, 5 known, 0 to review, 0 missed", "click: 4 games, 5 known, 0 to review, 0 missed",
                                "write: 1 games, 0 known, 5 to review, 5 missed", "write: 1 games, 0 known, 5 to review, 5 missed",
                                "choose: 0 games, 0 known, 0 to review, 0 missed", "choose: 0 games, 0 known, 0 to review, 0 missed"}));
}

// A server made before the ways, with answers in it, runs today's classe.sql: every answer, summary
// and game is there and reads as a click; the summaries then keep each way apart, a way that is
// none of ours is refused, and a second run changes nothing. In a database of its own.
void TestClassServerReads::olderServerReadsAsClicks()
{
    const QString db = QStringLiteral("quelmar_avant");
    QString out;
    QVERIFY2(pg_.psqlAdmin(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(db), &out), qPrintable(out));
    const auto sql = [&](const QString &statement) {
        QString result;
        if (!pg_.psqlAdmin(db, statement, &result))
            qWarning("%s: %s", qPrintable(statement.left(120)), qPrintable(result));
        return result.trimmed();
    };
    QVERIFY2(pg_.psqlFile(QStringLiteral(QUELMAR_SOURCE_DIR "/tests/fixtures/classe-v1.sql"), &out, db), qPrintable(out));
    sql(QStringLiteral("INSERT INTO quelmar.answers (id, pupil, game, game_started, game_length, at, edition, kind, country, outcome,"
                       " think_ms, question) SELECT gen_random_uuid(), p, ('00000000-0000-4000-8000-00000000000' || g)::uuid, 1000 * g, 53,"
                       " 1000 * g + n, '1993-2011', 'full', n, CASE WHEN n % 3 = 0 THEN 'wrong' ELSE 'right' END, 500,"
                       " CASE WHEN g = 2 THEN 'capitales' ELSE 'pays' END"
                       " FROM unnest('{alice,bob}'::name[]) p, generate_series(1, 3) g, generate_series(1, 20) n"));
    const QString summaries = QStringLiteral("SELECT pupil, question, edition, country, asked, rights, misses, last_at, last_miss, streak"
                                             " FROM quelmar.summary ORDER BY 1, 2, 3, 4");
    const QString games = QStringLiteral("SELECT pupil, game, question, edition, kind, started, last_at FROM quelmar.games ORDER BY 1, 2");
    const QString before = sql(summaries), gamesBefore = sql(games);
    QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM quelmar.summary")), QStringLiteral("80"));

    QVERIFY2(pg_.psqlFile(QStringLiteral(QUELMAR_SOURCE_DIR "/classroom/classe.sql"), &out, db), qPrintable(out));
    QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM quelmar.answers")), QStringLiteral("120"));
    QCOMPARE(sql(summaries), before);
    QCOMPARE(sql(games), gamesBefore);
    QCOMPARE(sql(QStringLiteral("SELECT string_agg(DISTINCT answer, ',') FROM (SELECT answer FROM quelmar.answers UNION ALL"
                                " SELECT answer FROM quelmar.summary UNION ALL SELECT answer FROM quelmar.games) AS a")),
             QStringLiteral("click"));
    // A name written for a country already clicked: a summary of its own, the clicks' left as they were.
    sql(QStringLiteral("INSERT INTO quelmar.answers (id, pupil, game, game_started, game_length, at, edition, kind, country, outcome,"
                       " think_ms, answer) VALUES (gen_random_uuid(), 'alice', gen_random_uuid(), 9000, 53, 9001, '1993-2011', 'full',"
                       " 1, 'wrong', 500, 'write')"));
    QCOMPARE(sql(QStringLiteral("SELECT answer, asked, misses FROM quelmar.summary WHERE pupil = 'alice' AND question = 'pays'"
                                " AND country = 1 ORDER BY 1")),
             QStringLiteral("click|2|0\nwrite|1|1"));
    QVERIFY(!pg_.psqlAdmin(db,
                           QStringLiteral("INSERT INTO quelmar.answers (id, pupil, game, game_started, game_length, at, edition, kind,"
                                          " country, outcome, think_ms, answer) VALUES (gen_random_uuid(), 'alice', gen_random_uuid(),"
                                          " 1, 53, 2, 'today', 'full', 1, 'right', 5, 'guess')"),
                           &out));
    QVERIFY2(out.contains(QLatin1String("check constraint")), qPrintable(out));
    // Run again: the same tables, rows and policies.
    const QString shape = QStringLiteral("SELECT string_agg(indexname || ':' || indexdef, ',' ORDER BY indexname) FROM pg_indexes"
                                         " WHERE schemaname = 'quelmar'");
    const QString policies = QStringLiteral("SELECT string_agg(policyname || ':' || qual, ',' ORDER BY policyname) FROM pg_policies"
                                            " WHERE schemaname = 'quelmar'");
    const QString shapeOnce = sql(shape), policiesOnce = sql(policies), rowsOnce = sql(summaries);
    QVERIFY2(pg_.psqlFile(QStringLiteral(QUELMAR_SOURCE_DIR "/classroom/classe.sql"), &out, db), qPrintable(out));
    QCOMPARE(sql(shape), shapeOnce);
    QCOMPARE(sql(policies), policiesOnce);
    QCOMPARE(sql(summaries), rowsOnce);
    QVERIFY2(shapeOnce.contains(QLatin1String("summary_pkey:CREATE UNIQUE INDEX summary_pkey ON quelmar.summary USING btree (pupil, question, answer, edition, country)")),
             qPrintable(shapeOnce));
    QVERIFY(policiesOnce.contains(QLatin1String("own_answers:")));
    QVERIFY(pg_.psqlAdmin(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE %1").arg(db), &out));
}

int main(int argc, char **argv)
{
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    TestClassServerReads test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_classserverreads.moc"
