// SPDX-License-Identifier: GPL-3.0-or-later
// The challenge's best times on a real PostgreSQL: a pupil's best shows on the board of a
// classmate, by the first name the school's directory gives, and not to a pupil of another
// class (through psql either); the teacher's switch hides it; the server stopped while a
// challenge is played loses and doubles nothing.
#include "bestboard.h"
#include "bestswindow.h"
#include "classserverfixture.h"
#include "warnings.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QSqlError>
#include <QTest>

using record::Record;

namespace {
const record::ChallengeKey kWest{QStringLiteral("today"), QStringLiteral("west"), QStringLiteral("pays"), QStringLiteral("click")};
}

class TestChallengeBoard : public ClassServerTest {
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void init()
    {
        startTest();
        pg_.admin(QStringLiteral("DELETE FROM quelmar.best_times; DELETE FROM quelmar.boards_off; DELETE FROM quelmar.pupil_names;"
                                 " INSERT INTO quelmar.pupil_names VALUES ('alice', 'Alice')"));
    }
    void cleanup() { endTest(); }
    void boardOfTheClassOnly();
    void serverStoppedDuringChallenge();
    void windowByKeys();

private:
    // The board as a login reads it, through the program's own query.
    QStringList boardOf(const QString &user)
    {
        join(user, password(user));
        QStringList rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("reader"));
            db.setConnectOptions(QStringLiteral("service=quelmar"));
            if (!db.open()) {
                rows << db.lastError().text();
            } else {
                const record::BestBoard b = record::readBestBoard(db, kWest);
                if (!b.error.isEmpty())
                    rows << b.error;
                for (const record::BoardRow &r : b.rows)
                    rows << QStringLiteral("%1 %2%3").arg(r.name).arg(r.ms).arg(r.mine ? QStringLiteral(" (mine)") : QString());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
        return rows;
    }

    // Alice's best sent from her machine's record; false when it did not reach the server.
    bool aliceSends(qint64 ms)
    {
        join(QStringLiteral("alice"), password(QStringLiteral("alice")));
        Record r(recordPath(QStringLiteral("alice")));
        if (!r.open() || !r.keepChallenge(kWest, ms, kNoon).best)
            return false;
        record::BestsLink link(r);
        link.soon();
        QElapsedTimer t;
        t.start();
        while (!r.unsentBests().isEmpty() && t.elapsed() < 20000)
            QTest::qWait(50);
        return r.unsentBests().isEmpty();
    }
};

void TestChallengeBoard::boardOfTheClassOnly()
{
    QVERIFY(aliceSends(72400));
    QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.best_times WHERE pupil = 'alice'")), QStringLiteral("1"));
    QCOMPARE(boardOf(QStringLiteral("bob")), QStringList{QStringLiteral("Alice 72400")});      // a classmate
    QCOMPARE(boardOf(QStringLiteral("alice")), QStringList{QStringLiteral("Alice 72400 (mine)")});
    QCOMPARE(boardOf(QStringLiteral("carole")), QStringList{});                             // another class
    QCOMPARE(boardOf(QStringLiteral("mme_martin")), QStringList{QStringLiteral("Alice 72400")}); // the teacher

    // Through psql too: the other class reads none of it and writes nothing in a classmate's name.
    QString out;
    const QString c = password(QStringLiteral("carole")), b = password(QStringLiteral("bob"));
    QVERIFY2(pg_.psqlAs(QStringLiteral("carole"), c, QStringLiteral("SELECT count(*) FROM quelmar.best_times"), &out), qPrintable(out));
    QCOMPARE(out.trimmed(), QStringLiteral("0"));
    QVERIFY2(pg_.psqlAs(QStringLiteral("carole"), c, QStringLiteral("SELECT count(*) FROM quelmar.pupil_names"), &out), qPrintable(out));
    QCOMPARE(out.trimmed(), QStringLiteral("0"));
    QVERIFY(!pg_.psqlAs(QStringLiteral("carole"), c,
                        QStringLiteral("INSERT INTO quelmar.best_times (id, pupil, edition, region, question, answer, ms, at)"
                                       " VALUES (gen_random_uuid(), 'alice', 'today', 'west', 'pays', 'click', 1, 0)"), &out));
    QVERIFY(!pg_.psqlAs(QStringLiteral("bob"), b, QStringLiteral("UPDATE quelmar.best_times SET ms = 1"), &out));
    QVERIFY(!pg_.psqlAs(QStringLiteral("bob"), b, QStringLiteral("INSERT INTO quelmar.boards_off VALUES ('CM2 A')"), &out));

    // The teacher turns the class's board off: the classmate sees nothing, Alice her own time.
    join(QStringLiteral("mme_martin"), password(QStringLiteral("mme_martin")));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("teacher"));
        db.setConnectOptions(QStringLiteral("service=quelmar"));
        QVERIFY(db.open());
        QString why;
        QVERIFY2(record::setBoardShown(db, QStringLiteral("CM2 A"), false, &why), qPrintable(why));
        QVERIFY2(!record::setBoardShown(db, QStringLiteral("CM2 B"), false, &why), "another teacher's class");
        const record::BestBoard board = record::readBestBoard(db, kWest);
        QVERIFY(board.teacher);
        QCOMPARE(board.classes, (QList<QPair<QString, bool>>{{QStringLiteral("CM2 A"), false}}));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("teacher"));
    QCOMPARE(boardOf(QStringLiteral("bob")), QStringList{});
    QCOMPARE(boardOf(QStringLiteral("alice")), QStringList{QStringLiteral("Alice 72400 (mine)")});
    QCOMPARE(boardOf(QStringLiteral("mme_martin")), QStringList{QStringLiteral("Alice 72400")});
}

// The server goes as a crash would while the challenge is played; its best waits in the record,
// with one warning, and is there once when the server is back, however often it was sent.
void TestChallengeBoard::serverStoppedDuringChallenge()
{
    join(QStringLiteral("alice"), password(QStringLiteral("alice")));
    WarningCatcher warnings;
    Record r(recordPath(QStringLiteral("alice")));
    QVERIFY(r.open());
    record::BestsLink link(r);
    link.setInterval(200);
    pg_.stop(QStringLiteral("immediate"));
    QVERIFY(r.keepChallenge(kWest, 90000, kNoon).best);
    link.soon();
    QTest::qWait(1500);
    QCOMPARE(r.unsentBests().size(), 1);
    QVERIFY(r.keepChallenge(kWest, 80000, kNoon + 1000).best); // a better one meanwhile replaces it
    QCOMPARE(r.unsentBests().size(), 1);
    QTest::qWait(500);
    QCOMPARE(warnings.count(), 1);
    QVERIFY2(warnings.last().contains(QLatin1String("best times wait")), qPrintable(warnings.last()));

    QString out;
    QVERIFY2(pg_.startServer(&out), qPrintable(out));
    QTRY_VERIFY_WITH_TIMEOUT(r.unsentBests().isEmpty(), 30000);
    QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) || ' ' || min(ms) FROM quelmar.best_times WHERE pupil = 'alice'")),
             QStringLiteral("1 80000"));
    // Sent again, as after an acknowledgement lost on the way: nothing doubles.
    QString why;
    join(QStringLiteral("alice"), password(QStringLiteral("alice")));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("again"));
        db.setConnectOptions(QStringLiteral("service=quelmar"));
        QVERIFY(db.open());
        const record::SharedBest best{QStringLiteral("00000000-0000-4000-8000-0000000000b1"), kWest, 70000, kNoon};
        QCOMPARE(record::sendBests(db, {best, best}, &why), (QStringList{best.id, best.id}));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("again"));
    QCOMPARE(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.best_times WHERE pupil = 'alice'")), QStringLiteral("2"));
    QCOMPARE(warnings.count(), 1);
}

// The window: the classmate reads the board; the teacher turns it off by keys alone.
void TestChallengeBoard::windowByKeys()
{
    QVERIFY(aliceSends(72400));
    join(QStringLiteral("bob"), password(QStringLiteral("bob")));
    {
        Record r(recordPath(QStringLiteral("bob")));
        QVERIFY(r.open());
        record::BestsLink link(r);
        BestsWindow w(link, nullptr);
        w.show();
        w.showBoard(kWest);
        QTRY_COMPARE_WITH_TIMEOUT(w.list()->topLevelItemCount(), 1, 20000);
        QCOMPARE(w.list()->topLevelItem(0)->text(0), QStringLiteral("Alice"));
        QCOMPARE(w.list()->topLevelItem(0)->text(1), QStringLiteral("1 min 12,4 s"));
        QVERIFY(w.switches().isEmpty()); // a pupil has no switch
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }
    join(QStringLiteral("mme_martin"), password(QStringLiteral("mme_martin")));
    {
        Record r(recordPath(QStringLiteral("teacher")));
        QVERIFY(r.open());
        record::BestsLink link(r);
        BestsWindow w(link, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.showBoard(kWest);
        QTRY_COMPARE_WITH_TIMEOUT(w.switches().size(), 1, 20000);
        QCheckBox *box = w.switches().first();
        QVERIFY(box->isChecked());
        QVERIFY(box->text().contains(QStringLiteral("CM2 A")));
        w.list()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(pg_.admin(QStringLiteral("SELECT count(*) FROM quelmar.boards_off")) == QLatin1String("1"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.switches().isEmpty() && !w.switches().first()->isChecked(), 20000);
    }
    QCOMPARE(boardOf(QStringLiteral("bob")), QStringList{});
}

QTEST_MAIN(TestChallengeBoard)
#include "tst_challengeboard.moc"
