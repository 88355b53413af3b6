// SPDX-License-Identifier: GPL-3.0-or-later
#include "homework.h"

#include "choicenames.h"
#include "classserver.h"
#include "gamesession.h"
#include "keys.h"
#include "learning.h"
#include "log.h"
#include "record.h"

#include <QAction>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <utility>

namespace record {
namespace {

// Two values in the record carry the homework between runs. The first holds the list last fetched,
// which refresh() reads to show the next piece; the second holds the marks of finished work the
// server has not yet taken. sync() sends the second, then replaces the first.
constexpr QLatin1StringView kWorkKey("homework.work");
constexpr QLatin1StringView kDoneKey("homework.done");

QString regionText(quiz::Region region)
{
    // The length is given explicitly, so the text does not depend on a zero after the key.
    return QString::fromLatin1(quiz::regionKey(region).data(), qsizetype(quiz::regionKey(region).size()));
}

std::optional<quiz::Region> regionFrom(const QString &text)
{
    // The bytes need a name of their own: the view passed below points into them and must not
    // outlive them.
    const QByteArray key = text.toLatin1();
    return quiz::regionFromKey(std::string_view(key.constData(), std::size_t(key.size())));
}

QString errorText(const QSqlError &error)
{
    // The server's own words come first, because setWork() recognises refusals by them; the
    // driver's general text is used when there are none.
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// A row of work as the server or the record gives it; nothing when a word is none of ours.
std::optional<Work> workFrom(const QString &id, const QString &className, const QString &edition, const QString &region,
                             const QString &question, const QString &answer, int maxErrors, const QString &due)
{
    // Each word must translate back to a value this program has. A row with a newer or damaged
    // word is dropped whole, since a half-understood piece of work could start the wrong game.
    const auto e = editionFrom(edition);
    const auto r = regionFrom(region);
    const auto q = questionFrom(question);
    const auto a = answerFrom(answer);
    const QDate d = QDate::fromString(due, Qt::ISODate);
    // -1 is valid and means the goal is to learn the region; anything lower is refused, which
    // keptWork() uses to reject entries without a number.
    if (!e || !r || !q || !a || !d.isValid() || id.isEmpty() || maxErrors < -1 || maxErrors > 54)
        return std::nullopt;
    Work w;
    w.id = id;
    w.className = className;
    w.edition = *e;
    w.region = *r;
    w.question = *q;
    w.way = *a;
    w.maxErrors = maxErrors;
    w.due = d;
    return w;
}

} // namespace

WorkProblem checkWork(const Work &work, int pupils, const QDate &today)
{
    // The first problem found is the one reported, so the order decides the message. Work due
    // today is accepted. An invalid date is not judged here.
    if (work.due.isValid() && work.due < today)
        return WorkProblem::DueInPast;
    if (pupils == 0)
        return WorkProblem::EmptyClass;
    // The limit is the number of countries in that region for that edition: with 5 countries, 5
    // errors are accepted and 6 are not. -1 passes, as the goal without a number.
    if (work.maxErrors < -1 || work.maxErrors > int(quiz::regionCountries(work.region, work.edition).size()))
        return WorkProblem::GoalImpossible;
    return WorkProblem::None;
}

WorkProblem setWork(QSqlDatabase &db, const Work &work, QString *why)
{
    QSqlQuery q(db);
    // The values are bound and never pasted into the text. The casts are there because the date
    // and the number travel as plain values while the columns have types of their own.
    q.prepare(QStringLiteral("INSERT INTO quelmar.homework (class, edition, region, question, answer, goal, max_errors, due)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?::smallint, ?::date)"));
    q.addBindValue(work.className);
    q.addBindValue(editionText(work.edition));
    q.addBindValue(regionText(work.region));
    q.addBindValue(questionText(work.question));
    q.addBindValue(answerText(work.way));
    // The sign of maxErrors picks the goal: -1 is stored as "learnt" with a NULL number, 3 as
    // "errors" with 3. The reading queries turn the NULL back into -1.
    q.addBindValue(work.maxErrors < 0 ? QStringLiteral("learnt") : QStringLiteral("errors"));
    q.addBindValue(work.maxErrors < 0 ? QVariant() : QVariant(work.maxErrors));
    q.addBindValue(work.due.toString(Qt::ISODate));
    if (q.exec())
        return WorkProblem::None;
    // The refusals are told apart by pieces of the server's message, so these strings have to
    // follow the wording used in the database. Whatever matches none becomes Other, and the full
    // text is in why for each failure.
    const QString text = errorText(q.lastError());
    if (why)
        *why = text;
    if (text.contains(QLatin1String("due day in the past")))
        return WorkProblem::DueInPast;
    if (text.contains(QLatin1String("has no pupils")))
        return WorkProblem::EmptyClass;
    if (text.contains(QLatin1String("not the class's teacher")) || text.contains(QLatin1String("row-level security"))
        || text.contains(QLatin1String("permission denied")) || text.contains(QLatin1String("foreign key")))
        return WorkProblem::NotTeacher;
    if (text.contains(QLatin1String("check constraint")))
        return WorkProblem::GoalImpossible;
    return WorkProblem::Other;
}

WorkView readWorkView(QSqlDatabase &db, const QString &className)
{
    QElapsedTimer clock;
    clock.start();
    WorkView view;
    view.className = className;
    QSqlQuery q(db);
    // The names are joined with the control character 1, so commas, quotes or braces in a name
    // need no parsing of PostgreSQL's array notation.
    q.prepare(QStringLiteral("SELECT array_to_string(pupils, chr(1)) FROM quelmar.classes WHERE name = ?"));
    q.addBindValue(className);
    if (!q.exec()) {
        view.error = errorText(q.lastError());
        return view;
    }
    // An unknown class, or one without pupils, leaves the list empty and is not an error.
    if (q.next())
        view.pupils = q.value(0).toString().split(QChar(1), Qt::SkipEmptyParts);
    // Sorted once here; the three lists of each piece of work are filled in this order and need no
    // sorting.
    view.pupils.sort();
    // Tried: a game of the work's kind, way, edition and extent begun since the work was set.
    q.prepare(QStringLiteral(
        "SELECT h.id::text, h.edition, h.region, h.question, h.answer, coalesce(h.max_errors, -1), h.due::text,"
        " (SELECT string_agg(d.pupil::text, chr(1)) FROM quelmar.homework_done d WHERE d.work = h.id),"
        " (SELECT string_agg(DISTINCT g.pupil::text, chr(1)) FROM quelmar.games g"
        "   WHERE g.pupil = ANY (c.pupils) AND g.question = h.question AND g.answer = h.answer AND g.edition = h.edition"
        "   AND g.kind = CASE WHEN h.region = 'all' THEN 'full' ELSE 'region' END"
        "   AND g.started >= (extract(epoch FROM h.created) * 1000)::bigint)"
        " FROM quelmar.homework h JOIN quelmar.classes c ON c.name = h.class"
        " WHERE h.class = ? ORDER BY h.due, h.created"));
    // The query gives one row per piece of work, with those who finished and those who tried as
    // joined texts. Work on all countries counts full games, other work counts regional ones. The
    // creation time is turned into milliseconds to compare with the start of a game.
    q.addBindValue(className);
    if (!q.exec()) {
        view.error = errorText(q.lastError());
        return view;
    }
    while (q.next()) {
        const auto work = workFrom(q.value(0).toString(), className, q.value(1).toString(), q.value(2).toString(),
                                   q.value(3).toString(), q.value(4).toString(), q.value(5).toInt(), q.value(6).toString());
        // A row this program cannot interpret is left out, and the rest of the view is still
        // shown.
        if (!work)
            continue;
        WorkStatus status;
        status.work = *work;
        const QStringList done = q.value(7).toString().split(QChar(1), Qt::SkipEmptyParts);
        const QStringList tried = q.value(8).toString().split(QChar(1), Qt::SkipEmptyParts);
        // Each present pupil lands in exactly one list, and done wins over tried: someone who
        // finished has usually tried as well. Going through the class and not through the results
        // leaves out pupils who have since left it.
        for (const QString &p : view.pupils) {
            if (done.contains(p))
                status.done.append(p);
            else if (tried.contains(p))
                status.tried.append(p);
            else
                status.notStarted.append(p);
        }
        view.work.append(status);
    }
    view.elapsedMs = clock.elapsed();
    return view;
}

QList<Work> readMyWork(QSqlDatabase &db, QString *why)
{
    QList<Work> work;
    QSqlQuery q(db);
    // Work stays in the answer for a week after its day: on the 20th, work due on the 13th still
    // comes and work due on the 12th does not. session_user makes the done column that of the
    // pupil logged in.
    if (!q.exec(QStringLiteral("SELECT h.id::text, h.class, h.edition, h.region, h.question, h.answer, coalesce(h.max_errors, -1),"
                               " h.due::text, EXISTS (SELECT FROM quelmar.homework_done d WHERE d.work = h.id AND d.pupil = session_user)"
                               " FROM quelmar.homework h WHERE h.due >= current_date - 7 ORDER BY h.due, h.created LIMIT 200"))) {
        // The list is empty both on failure and when there is no work; only why tells them apart,
        // and sync() relies on that.
        if (why)
            *why = errorText(q.lastError());
        return work;
    }
    while (q.next())
        if (auto w = workFrom(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                              q.value(4).toString(), q.value(5).toString(), q.value(6).toInt(), q.value(7).toString())) {
            w->done = q.value(8).toBool();
            work.append(*w);
        }
    return work;
}

bool sendDone(QSqlDatabase &db, const QList<QPair<QString, qint64>> &marks, QString *why)
{
    QSqlQuery q(db);
    for (const auto &[id, at] : marks) {
        // A mark that conflicts with a row already there is passed over without an error, so the
        // same list can be sent again after a broken exchange.
        q.prepare(QStringLiteral("INSERT INTO quelmar.homework_done (work, at) VALUES (?::uuid, ?::bigint) ON CONFLICT DO NOTHING"));
        q.addBindValue(id);
        q.addBindValue(at);
        if (!q.exec()) {
            if (why)
                *why = errorText(q.lastError());
            // It stops at the first failure. The caller then keeps the whole list, including the
            // marks that went through before it.
            return false;
        }
    }
    return true;
}

QList<Work> keptWork(Record &record)
{
    QList<Work> work;
    const QString text = record.syncValue(kWorkKey);
    if (text.isEmpty())
        return work;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isArray()) {
        // refresh() comes here often, so the warning is given once per run and not each time.
        static bool warned = false;
        if (!std::exchange(warned, true))
            qCWarning(lcQuelmar, "the homework kept in the record is not readable; it is fetched again");
        return work;
    }
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject o = v.toObject();
        // A missing or non-numeric maxErrors becomes -2, which workFrom() refuses. A default of -1
        // would turn a damaged entry into work with the "learnt" goal.
        if (auto w = workFrom(o[u"id"].toString(), o[u"class"].toString(), o[u"edition"].toString(), o[u"region"].toString(),
                              o[u"question"].toString(), o[u"answer"].toString(), o[u"maxErrors"].toInt(-2), o[u"due"].toString())) {
            w->done = o[u"done"].toBool();
            work.append(*w);
        }
    }
    return work;
}

void keepWork(Record &record, const QList<Work> &work)
{
    // The keys and the words are those keptWork() reads, so both functions must change together.
    // The list given replaces the former one whole.
    QJsonArray list;
    for (const Work &w : work)
        list.append(QJsonObject{{u"id"_qs, w.id}, {u"class"_qs, w.className}, {u"edition"_qs, editionText(w.edition)},
                                {u"region"_qs, regionText(w.region)}, {u"question"_qs, questionText(w.question)},
                                {u"answer"_qs, answerText(w.way)}, {u"maxErrors"_qs, w.maxErrors},
                                {u"due"_qs, w.due.toString(Qt::ISODate)}, {u"done"_qs, w.done}});
    record.setSyncValue(kWorkKey, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

QList<QPair<QString, qint64>> waitingMarks(Record &record)
{
    QList<QPair<QString, qint64>> marks;
    for (const QJsonValue &v : QJsonDocument::fromJson(record.syncValue(kDoneKey).toUtf8()).array()) {
        const QJsonObject o = v.toObject();
        // An entry without an id could match no work and is skipped. The time is stored as a JSON
        // number, a double, which holds milliseconds since 1970 exactly: they are far below 2^53.
        if (!o[u"id"].toString().isEmpty())
            marks.append({o[u"id"].toString(), qint64(o[u"at"].toDouble())});
    }
    return marks;
}

void setWaitingMarks(Record &record, const QList<QPair<QString, qint64>> &marks)
{
    QJsonArray list;
    for (const auto &[id, at] : marks)
        list.append(QJsonObject{{u"id"_qs, id}, {u"at"_qs, double(at)}});
    // With no marks left the value is emptied; waitingMarks() finds no JSON array in it and
    // returns an empty list.
    record.setSyncValue(kDoneKey, marks.isEmpty() ? QString() : QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

std::optional<Work> nextWork(const QList<Work> &work, const QDate &today)
{
    std::optional<Work> next;
    for (const Work &w : work)
        if (!w.done && w.due >= today && (!next || w.due < next->due))
            next = w;
    return next;
}

} // namespace record

Homework::Homework(Learning &learning, GameSession &session, QObject *parent)
    : QObject(parent), learning_(learning), session_(session)
{
    setObjectName(QStringLiteral("Homework"));
    // Registered so that a WorkView can travel in a queued signal from the worker's thread.
    qRegisterMetaType<record::WorkView>();
    work_ = new QAction(this);
    work_->setObjectName(QStringLiteral("Devoir1"));
    work_->setVisible(false);
    connect(work_, &QAction::triggered, this, &Homework::play);
    // Errors are counted in every game, homework or not, from zero at each start; gameOver() uses
    // the count only when a piece of work is being played.
    connect(&session, &GameSession::gameStarted, this, [this] { errors_ = 0; });
    connect(&session, &GameSession::answered, this, [this](int, quiz::Outcome outcome, qint64) {
        if (outcome != quiz::Outcome::Right)
            ++errors_;
    });
    connect(&session, &GameSession::gameEnded, this, &Homework::gameOver);
    // Kept work can be shown as soon as the record can be read, before any contact with the
    // server.
    connect(&learning, &Learning::recordReady, this, &Homework::refresh);
}

void Homework::setLink(record::ClassLink *link)
{
    link_ = link;
    // Each round that reached the server is followed by an exchange of homework, which is also how
    // waiting marks get another chance. A teacher has no marks to send.
    if (link_)
        connect(link_, &record::ClassLink::roundOver, this, [this](bool reached) {
            if (reached && !link_->teacher())
                sync();
        });
}

void Homework::refresh()
{
    record::Record &r = learning_.record();
    // Without recording nothing is offered, since there would be no place to keep the result.
    next_ = r.recording() ? record::nextWork(record::keptWork(r), QDate::currentDate()) : std::nullopt;
    retranslate();
    work_->setVisible(next_.has_value());
    emit workChanged();
}

void Homework::retranslate()
{
    // next_ is empty when all work is done or past; refresh() then hides the entry, and its old
    // text does not matter.
    if (!next_)
        return;
    const QString region = choicenames::region(next_->region);
    const QString kind = choicenames::questionKind(next_->question);
    const int days = int(QDate::currentDate().daysTo(next_->due));
    QString when;
    if (days == 0)
        when = tr("pour aujourd'hui");
    else if (days == 1)
        when = tr("pour demain");
    else if (days < 7)
        when = tr("pour %1").arg(QLocale().dayName(next_->due.dayOfWeek(), QLocale::LongFormat));
    else
        when = tr("pour le %1").arg(next_->due.toString(QStringLiteral("dd/MM/yyyy")));
    //: The popup's entry for the homework due first: the region, the kind of question, the day.
    work_->setText(tr("Devoir : %1, %2 — %3").arg(region, kind.toLower(), when));
}

void Homework::play()
{
    if (!next_)
        return;
    // A copy, because a sync during the game can replace next_, and the result must be judged
    // against the work that was started. It is set before start(), so gameOver() finds it however
    // short the game is.
    playing_ = next_;
    // The work's game, for this run only: the choices saved stay as they are.
    session_.setEdition(next_->edition);
    session_.setQuestionKind(next_->question);
    session_.setAnswerWay(next_->way);
    session_.setRegion(next_->region);
    session_.start();
}

void Homework::gameOver()
{
    if (!playing_)
        return;
    // Taken out before anything else: one launch is judged once, and a later game of the pupil's
    // own choosing does not count for this work.
    const record::Work work = *playing_;
    playing_.reset();
    const quiz::Quiz &quiz = session_.quiz();
    bool met = false;
    // The region is checked so that a game on another extent cannot meet the goal. The limit is
    // inclusive: with 3 allowed, 3 errors pass and 4 do not.
    if (work.maxErrors >= 0)
        met = quiz.gameRegion() == work.region && errors_ <= work.maxErrors;
    else {
        // The "learnt" goal looks at the whole record for this question and way of answering, not
        // at this game alone, so it can be reached over several games. A country absent from the
        // progress counts as not known.
        const auto progress = learning_.record().progress(work.edition, QDateTime::currentMSecsSinceEpoch(), work.question, work.way);
        met = true;
        for (int n : quiz::regionCountries(work.region, work.edition)) {
            const auto it = std::find_if(progress.begin(), progress.end(), [n](const auto &p) { return p.country == n; });
            met = met && it != progress.end() && it->level == record::Level::Known;
        }
    }
    if (!met)
        return;
    record::Record &r = learning_.record();
    // The mark goes into the record before any attempt to send it, so it survives a server that is
    // away or a program that is closed.
    auto marks = record::waitingMarks(r);
    marks.append({work.id, QDateTime::currentMSecsSinceEpoch()});
    record::setWaitingMarks(r, marks);
    // The kept list is updated too, so that refresh() moves on to the next piece at once and does
    // not wait for the server to confirm.
    auto kept = record::keptWork(r);
    for (record::Work &w : kept)
        if (w.id == work.id)
            w.done = true;
    record::keepWork(r, kept);
    emit marked(work.id);
    refresh();
    // If an exchange is already under way this returns at once, and the mark goes with a later
    // round.
    sync();
}

void Homework::sync()
{
    if (!link_ || syncing_)
        return;
    // One exchange at a time: two together could each store their list, the older one last.
    syncing_ = true;
    // Read here and copied into the job, because the job runs in the worker's thread while the
    // record is used from this object's thread.
    const auto marks = record::waitingMarks(learning_.record());
    link_->runOnServer([this, marks](QSqlDatabase *db, const QString &) {
        if (!db) {
            // Nothing was sent, so the marks stay as they are. The flag belongs to this object's
            // thread and is therefore lowered by a call queued to it.
            QMetaObject::invokeMethod(this, [this] { syncing_ = false; });
            return true;
        }
        QString why;
        const bool sent = record::sendDone(*db, marks, &why);
        // A connection lost on the marks is not asked again for the work.
        const QList<record::Work> work = sent ? record::readMyWork(*db, &why) : QList<record::Work>();
        // Both steps must succeed before the kept list is replaced; otherwise an empty list from a
        // failed read would wipe out the pupil's work.
        const bool read = sent && why.isEmpty();
        QMetaObject::invokeMethod(this, [this, sent, marks, work, read] {
            syncing_ = false;
            record::Record &r = learning_.record();
            if (sent) {
                // Only the marks sent go: one made meanwhile waits for the next exchange.
                auto waiting = record::waitingMarks(r);
                // Compared by id and time together, so a later mark for the same work is not taken
                // for the one sent.
                waiting.removeIf([&](const auto &m) { return marks.contains(m); });
                record::setWaitingMarks(r, waiting);
            }
            if (read) {
                auto fresh = work;
                // Read after the sent marks are gone. Say A was sent and B finished meanwhile:
                // only B is left, the server's list still has B open, and the loop sets it done so
                // that B does not reappear as work to do.
                const auto waiting = record::waitingMarks(r);
                for (record::Work &w : fresh)
                    for (const auto &m : waiting)
                        if (m.first == w.id)
                            w.done = true;
                record::keepWork(r, fresh);
            }
            // Runs after failures too, so work whose day has passed since the last look disappears
            // from the menu even while the server is away.
            refresh();
        });
        // False makes the worker connect again next time.
        return sent && read;
    });
}
