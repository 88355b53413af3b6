// SPDX-License-Identifier: GPL-3.0-or-later
// The review schedule: how answers move a country between boxes, and when each box is due,
// counted in calendar days of local time (month and year ends, leap days, clock changes).
#include "schedule.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

using namespace quiz;
using namespace quiz::review;

Q_DECLARE_METATYPE(quiz::Outcome)

namespace {

LocalTime parse(const QString &text)
{
    const QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

// An instant given in UTC, read on a Paris calendar: what the record hands the schedule.
LocalTime paris(const QString &utc)
{
    QDateTime t = QDateTime::fromString(utc, QStringLiteral("yyyy-MM-dd HH:mm"));
    t.setTimeZone(QTimeZone::utc());
    const QDateTime local = t.toTimeZone(QTimeZone("Europe/Paris"));
    return {local.date().year(), local.date().month(), local.date().day(), local.time().hour(), local.time().minute()};
}

} // namespace

class TestSchedule : public QObject {
    Q_OBJECT
private slots:
    void boxes_data();
    void boxes();
    void due_data();
    void due();
    void clockChanges_data();
    void clockChanges();
};

void TestSchedule::boxes_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("next");
    QTest::newRow("first time right") << 0 << Outcome::Right << 2;
    QTest::newRow("first time wrong") << 0 << Outcome::Wrong << 1;
    QTest::newRow("first time passed") << 0 << Outcome::Passed << 1;
    QTest::newRow("first time shown") << 0 << Outcome::Shown << 1;
    QTest::newRow("right from 1") << 1 << Outcome::Right << 2;
    QTest::newRow("right from 2") << 2 << Outcome::Right << 3;
    QTest::newRow("right from 4") << 4 << Outcome::Right << 5;
    QTest::newRow("right stays in the last") << 5 << Outcome::Right << 5;
    QTest::newRow("wrong from the last") << 5 << Outcome::Wrong << 1;
    QTest::newRow("passed from 3") << 3 << Outcome::Passed << 1;
    QTest::newRow("shown from 4") << 4 << Outcome::Shown << 1;
    QTest::newRow("wrong from 1") << 1 << Outcome::Wrong << 1;
}

void TestSchedule::boxes()
{
    QFETCH(int, box);
    QFETCH(Outcome, outcome);
    QFETCH(int, next);
    QCOMPARE(nextBox(box, outcome), next);
}

void TestSchedule::due_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("now");
    QTest::addColumn<bool>("due");
    QTest::newRow("never asked is never due") << 0 << "2026-01-01 10:00" << "2030-01-01 10:00" << false;
    QTest::newRow("box 1 at once") << 1 << "2026-05-10 18:00" << "2026-05-10 18:00" << true;
    QTest::newRow("box 2 not the same evening") << 2 << "2026-05-10 08:00" << "2026-05-10 23:59" << false;
    QTest::newRow("box 2 just after midnight") << 2 << "2026-05-10 23:59" << "2026-05-11 00:00" << true;
    QTest::newRow("box 3 on day 2") << 3 << "2026-05-10 12:00" << "2026-05-12 23:00" << false;
    QTest::newRow("box 3 on day 3") << 3 << "2026-05-10 12:00" << "2026-05-13 00:01" << true;
    QTest::newRow("box 4 across a 31-day month") << 4 << "2026-01-28 09:00" << "2026-02-04 00:00" << true;
    QTest::newRow("box 4 the day before") << 4 << "2026-01-28 09:00" << "2026-02-03 23:59" << false;
    QTest::newRow("box 2 across a 30-day month") << 2 << "2026-04-30 22:00" << "2026-05-01 06:00" << true;
    QTest::newRow("box 5 across February") << 5 << "2026-02-20 10:00" << "2026-03-08 00:00" << true;
    QTest::newRow("box 5 a day short in February") << 5 << "2026-02-20 10:00" << "2026-03-07 23:59" << false;
    QTest::newRow("box 5 across a leap day") << 5 << "2028-02-20 10:00" << "2028-03-07 00:00" << true;
    QTest::newRow("box 5 a day short with a leap day") << 5 << "2028-02-20 10:00" << "2028-03-06 23:00" << false;
    QTest::newRow("box 3 across the year end") << 3 << "2026-12-30 20:00" << "2027-01-02 00:00" << true;
    QTest::newRow("box 3 the year end not yet") << 3 << "2026-12-30 20:00" << "2027-01-01 23:00" << false;
    QTest::newRow("long overdue") << 5 << "2020-06-01 10:00" << "2026-06-01 10:00" << true;
}

void TestSchedule::due()
{
    QFETCH(int, box);
    QFETCH(QString, last);
    QFETCH(QString, now);
    QFETCH(bool, due);
    QCOMPARE(isDue(box, parse(last), parse(now)), due);
}

// Instants in UTC around the two clock changes of 2026 in Paris (29 March, 25 October): the
// days are local ones even when a day lasts 23 or 25 hours.
void TestSchedule::clockChanges_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("lastUtc");
    QTest::addColumn<QString>("nowUtc");
    QTest::addColumn<bool>("due");
    // 28 March 23:30 local (22:30 UTC) to 30 March 00:10 local (29 March 22:10 UTC): 22 h 40 min.
    QTest::newRow("spring: two local days in under a day") << 3 << "2026-03-28 22:30" << "2026-03-29 22:10" << false;
    QTest::newRow("spring: a short day counts as one") << 2 << "2026-03-28 22:30" << "2026-03-29 22:10" << true;
    // 24 October 23:30 local (21:30 UTC) to 25 October 23:30 local (22:30 UTC): 25 h, one day.
    QTest::newRow("autumn: a long day counts as one") << 2 << "2026-10-24 21:30" << "2026-10-25 22:30" << true;
    QTest::newRow("autumn: 24 h later is the same local day") << 3 << "2026-10-24 21:30" << "2026-10-25 21:30" << false;
    // 25 October 00:30 local (24 October 22:30 UTC) to 23:59 local (22:59 UTC): 24 h 29 min.
    QTest::newRow("autumn: over 24 h within one local day") << 2 << "2026-10-24 22:30" << "2026-10-25 22:59" << false;
}

void TestSchedule::clockChanges()
{
    QFETCH(int, box);
    QFETCH(QString, lastUtc);
    QFETCH(QString, nowUtc);
    QFETCH(bool, due);
    QCOMPARE(isDue(box, paris(lastUtc), paris(nowUtc)), due);
}

QTEST_GUILESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
