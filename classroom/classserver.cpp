// SPDX-License-Identifier: GPL-3.0-or-later
#include "classserver.h"

#include "keys.h"
#include "log.h"
#include "schedule.h"
#include "synckeys.h"
#include "userfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringConverter>
#include <QVariant>

namespace record {
namespace {

// Keeps the local record and the class server in step, and reads a class's results for its
// teacher. ClassLink reads and writes the record on its side and posts copies to ClassWorker,
// which holds the database connection on a thread of its own. A round sends a batch of answers,
// fetches those that arrived on the server, and ends in done or failed; the link then updates the
// record and may start another. Rounds never overlap, as busy_ is set until one of those signals
// arrives. Nothing starts unless a libpq service file names the service.
constexpr qint64 kMaxServiceFile = 1 << 20;
constexpr int kConnectTimeoutS = 3;
constexpr int kStatementTimeoutMs = 5000;
constexpr int kPage = 2000;
// With pages of 2000 rows, a round fetches at most 50,000 answers; a round that reaches this is
// followed at once by another.
constexpr int kPagesPerRound = 25;
constexpr int kIntervalMs = 30000;
constexpr int kSoonMs = 2000;

// The order is the order of search. PGSERVICEFILE takes the place of the file in the home
// directory and is not added to it; the system file comes last in both cases. Qt gives "/" as the
// home when it knows none, so that is not searched.
QList<QString> serviceFiles()
{
    QList<QString> files;
    const QString user = qEnvironmentVariable("PGSERVICEFILE");
    if (!user.isEmpty())
        files.append(user);
    else if (!QDir::homePath().isEmpty() && QDir::homePath() != QLatin1String("/"))
        files.append(QDir::homePath() + QStringLiteral("/.pg_service.conf"));
    const QString sys = qEnvironmentVariable("PGSYSCONFDIR", QStringLiteral("/etc/postgresql-common"));
    files.append(sys + QStringLiteral("/pg_service.conf"));
    return files;
}

} // namespace

QString printable(const QString &text, int max)
{
    return toolkit::escaped(text.toUtf8(), max, toolkit::Escaping::Plain);
}

// The first file with the section's header ends the search; the settings under it are not checked.
// A file that is present but unfit ends it too, with a problem set, and the later files are not
// looked at.
ServiceCheck findService(const QString &name)
{
    ServiceCheck check;
    // A whole trimmed line has to equal this, so "  [quelmar]  " matches, while "[Quelmar]" or a
    // header followed by other text does not.
    const QByteArray header = '[' + name.toUtf8() + ']';
    for (const QString &path : serviceFiles()) {
        QString why;
        toolkit::ReadFailure failure = toolkit::ReadFailure::Missing;
        // libpq would open and read it whatever it is: a pipe would hang the connection.
        const std::optional<QByteArray> bytes = toolkit::readRegularFile(path, kMaxServiceFile, &why, &failure);
        if (!bytes) {
            switch (failure) {
            case toolkit::ReadFailure::Missing:
            case toolkit::ReadFailure::LinkToNothing:
            case toolkit::ReadFailure::Unreadable:
                continue; // none there, or none to read: libpq looks no further into it either
            case toolkit::ReadFailure::NotAFile:
                check.problem = QStringLiteral("%1 is not a regular file").arg(path);
                return check;
            case toolkit::ReadFailure::TooLarge:
                check.problem = QStringLiteral("%1 is too large (%2 bytes)").arg(path).arg(QFileInfo(path).size());
                return check;
            }
        }
        auto decode = QStringDecoder(QStringDecoder::Utf8);
        const QString text = decode(*bytes);
        // A zero byte is valid UTF-8 and passes the decoder, so it needs a test of its own.
        if (decode.hasError() || bytes->contains('\0')) {
            check.problem = QStringLiteral("%1 is not a service file").arg(path);
            return check;
        }
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (line.trimmed().toUtf8() == header)
                check.found = true;
        if (check.found)
            return check;
    }
    return check;
}

namespace {

QString arrayLiteral(const QStringList &items)
{
    // A text[] literal for one bound parameter: each item quoted, its quotes and backslashes escaped.
    QStringList quoted;
    // Backslashes are doubled before quotes are escaped. In the other order, the backslash put
    // before a quote would itself be doubled, and the quote would then end the item early.
    for (QString item : items)
        quoted.append(QLatin1Char('"') + item.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""))
                      + QLatin1Char('"'));
    return QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

// Reads the classes first, then the games and the boxes of one class's pupils, and gathers them in
// a map keyed by login. On a failure the view returns with its error and whatever was filled in so
// far.
ClassView readClassView(QSqlDatabase &db, const ClassFilter &filter)
{
    QElapsedTimer clock;
    clock.start();
    ClassView view;
    QSqlQuery q(db);
    const auto failed = [&](const QSqlQuery &query) {
        view.error = query.lastError().databaseText().isEmpty() ? query.lastError().text() : query.lastError().databaseText();
        return view;
    };
    if (!q.exec(QStringLiteral("SELECT name, array_to_string(pupils, chr(1)) FROM quelmar.classes ORDER BY name")))
        return failed(q);
    QStringList pupils;
    while (q.next()) {
        view.classes.append(q.value(0).toString());
        // The first class is the default and a later match replaces it: with 4A, 4B and 4C, a
        // filter on 4B ends at 4B, and an unknown name stays at 4A. Skipping empty parts gives a
        // class without pupils an empty list, not one nameless pupil.
        if (view.className.isNull() || q.value(0).toString() == filter.className) {
            view.className = q.value(0).toString();
            pupils = q.value(1).toString().split(QChar(1), Qt::SkipEmptyParts);
        }
    }
    if (view.classes.isEmpty())
        return view;
    const QString edition = editionText(filter.edition);
    QStringList countries;
    const auto all = quiz::editionCountries(filter.edition);
    for (int n : filter.countries.isEmpty() ? QList<int>(all.begin(), all.end()) : filter.countries)
        countries.append(QString::number(n));
    const QString pupilList = arrayLiteral(pupils), countryList = QLatin1Char('{') + countries.join(QLatin1Char(',')) + QLatin1Char('}');
    // One bound is enough: without an end the largest qint64 stands in, and without a start zero
    // does. The start is included, the end is not.
    const bool dated = filter.from > 0 || filter.to > 0;
    const qint64 from = filter.from, to = filter.to > 0 ? filter.to : std::numeric_limits<qint64>::max();
    // Every statement's values are bound.
    const auto run = [&](const QString &sql, const QVariantList &values) {
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        return q.exec();
    };

    // Each pupil's games and last answer.
    std::map<QString, PupilRow> rows;
    // Every pupil gets a row beforehand, so one who has not played still appears, with no games.
    // The map's order by login becomes the order of the view.
    for (const QString &p : pupils)
        rows[p].role = p;
    // Between two dates, the games played across them (a game lasts minutes, the bounds are days).
    const bool read = dated ? run(QStringLiteral("SELECT pupil::text, count(*), max(last_at) FROM quelmar.games"
                                                 " WHERE pupil = ANY (?::name[]) AND question = ? AND answer = ? AND edition = ?"
                                                 " AND last_at >= ? AND started < ? GROUP BY pupil"),
                                  {pupilList, filter.question, filter.answer, edition, from, to})
                            : run(QStringLiteral("SELECT pupil::text, count(*), max(last_at) FROM quelmar.games"
                                                 " WHERE pupil = ANY (?::name[]) AND question = ? AND answer = ? AND edition = ?"
                                                 " GROUP BY pupil"),
                                  {pupilList, filter.question, filter.answer, edition});
    if (!read)
        return failed(q);
    while (q.next()) {
        auto it = rows.find(q.value(0).toString());
        if (it != rows.end()) {
            it->second.games = q.value(1).toInt();
            it->second.last = q.value(2).toLongLong();
        }
    }
    // Each pupil's box for each country: a right answer moves up a box (to the second the first
    // time), anything else back to the first, so the box is one more than the rights since the
    // last miss, at most the last.
    const bool boxes =
        dated ? run(QStringLiteral(
                        "SELECT pupil::text, country, count(*) FILTER (WHERE outcome <> 'right'), max(at),"
                        " count(*) FILTER (WHERE outcome = 'right' AND at > coalesce(miss, -1))"
                        " FROM (SELECT pupil, country, outcome, at,"
                        "  max(at) FILTER (WHERE outcome <> 'right') OVER (PARTITION BY pupil, country) AS miss"
                        "  FROM quelmar.answers WHERE pupil = ANY (?::name[]) AND at >= ? AND at < ? AND edition = ? AND question = ?"
                        "  AND answer = ? AND country = ANY (?::smallint[])) AS a GROUP BY pupil, country"),
                    {pupilList, from, to, edition, filter.question, filter.answer, countryList})
              : run(QStringLiteral("SELECT pupil::text, country, misses, last_at, streak FROM quelmar.summary"
                                   " WHERE pupil = ANY (?::name[]) AND question = ? AND answer = ? AND edition = ?"
                                   " AND country = ANY (?::smallint[])"),
                    {pupilList, filter.question, filter.answer, edition, countryList});
    if (!boxes)
        return failed(q);
    std::map<int, int> knowers, missed;
    // Taken once from the filter, so that all countries are judged against the same moment.
    const auto today = localTime(filter.now);
    // Both queries give the same columns in the same order: pupil, country, misses, last time,
    // rights since the last miss. The loop need not know which one ran.
    while (q.next()) {
        auto it = rows.find(q.value(0).toString());
        if (it == rows.end())
            continue;
        const int country = q.value(1).toInt();
        missed[country] += q.value(2).toInt();
        // Three rights since the last miss give 1 + 3 = box 4, or the last box if there are fewer;
        // a miss as the latest answer gives box 1.
        const int box = std::min(quiz::review::kBoxes, 1 + q.value(4).toInt());
        // Being due is tested first: a country in a learnt box whose review has come counts as to
        // review, and so is left out of known and of the class's share.
        if (quiz::review::isDue(box, localTime(q.value(3).toLongLong()), today))
            ++it->second.toReview;
        else if (isLearnt(box)) {
            ++it->second.known;
            ++knowers[country];
        } else
            ++it->second.inProgress;
    }
    for (const auto &[role, row] : rows)
        view.pupils.append(row);
    // The share is of the whole class, pupils without answers included: 5 knowers among 20 pupils
    // give 0.25. Going through the countries asked for, not the answers, gives an unanswered
    // country its 0.
    for (const QString &c : countries)
        view.knownShare.append({c.toInt(), pupils.isEmpty() ? 0.0 : double(knowers[c.toInt()]) / double(pupils.size())});
    for (const auto &[country, count] : missed)
        if (count > 0)
            view.missed.append({country, count});
    // The map yields countries by rising number, and the stable sort keeps that order among equal
    // counts, so the cut to ten is the same on every read.
    std::stable_sort(view.missed.begin(), view.missed.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    view.missed = view.missed.mid(0, 10);
    view.elapsedMs = clock.elapsed();
    return view;
}

void ClassWorker::view(const ClassFilter &filter)
{
    QString why;
    if (!connectOnce(&why)) {
        ClassView v;
        v.error = why;
        emit viewReady(v);
        return;
    }
    const ClassView v = readClassView(db_, filter);
    if (!v.error.isEmpty())
        reconnect_ = true;
    emit viewReady(v);
}

// The job is called once either way: with a null database and the reason when there is no
// connection, otherwise with the worker's own handle. A false result asks for a new connection
// before the next use.
void ClassWorker::run(const std::function<bool(QSqlDatabase *, const QString &)> &job)
{
    QString why;
    if (!connectOnce(&why))
        job(nullptr, why);
    else if (!job(&db_, QString()))
        reconnect_ = true;
}

// Opens nothing: Qt lets a connection be used only on the thread that made it, so it is made at
// first use, once the worker has moved to its thread.
ClassWorker::ClassWorker(QString connection) : connection_(std::move(connection))
{
}

ClassWorker::~ClassWorker()
{
    stop();
}

void ClassWorker::stop()
{
    if (!db_.isValid())
        return;
    db_.close();
    // This member must let go of the connection before its name is removed, or Qt reports it as
    // still in use.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

bool ClassWorker::connectOnce(QString *why)
{
    // A failed call only sets the flag; the close waits until here, when that call's query object
    // is gone.
    if (reconnect_)
        db_.close();
    reconnect_ = false;
    if (db_.isOpen())
        return true;
    if (!db_.isValid()) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
        if (!db_.isValid()) {
            *why = QStringLiteral("Qt's PostgreSQL driver is missing (package libqt6sql6-psql)");
            return false;
        }
    }
    // Only the service: the host, the database, the login and any password are libpq's to find
    // (the service file, ~/.pgpass, Kerberos), never ours to hold or to show.
    db_.setConnectOptions(QStringLiteral("service=quelmar;connect_timeout=%1;application_name=quelmar;"
                                         "options='-c statement_timeout=%2 -c idle_in_transaction_session_timeout=%2'")
                              .arg(kConnectTimeoutS)
                              .arg(kStatementTimeoutMs));
    if (!db_.open()) {
        *why = db_.lastError().databaseText().isEmpty() ? db_.lastError().text() : db_.lastError().databaseText();
        db_.close();
        return false;
    }
    return true;
}

// One round, in order: the teacher check, the deletion if asked, the sending, the fetching. Each
// path emits either done or failed, once, which the link relies on to clear busy_. If the fetch
// fails after the insert, the batch is not marked sent and goes again; its ids are then on the
// server already and change nothing.
void ClassWorker::round(const QList<SharedAnswer> &batch, bool forget, const QString &since)
{
    QString why;
    if (!connectOnce(&why)) {
        emit failed(why);
        return;
    }
    QSqlQuery q(db_);
    const auto fail = [&](const QSqlQuery &query) {
        const QSqlError error = query.lastError();
        emit failed(error.databaseText().isEmpty() ? error.text() : error.databaseText());
        reconnect_ = true; // a fresh connection next round
    };
    if (!q.exec(QStringLiteral("SELECT quelmar.is_teacher()")) || !q.next())
        return fail(q);
    const bool teacher = q.value(0).toBool();
    q.finish();
    if (teacher) {
        // A teacher's own games stay on their machine: the server keeps pupils' answers.
        emit done({}, {}, since, forget, true);
        return;
    }
    // Before the insert, since the other order would erase the batch just stored.
    if (forget && !q.exec(QStringLiteral("DELETE FROM quelmar.answers WHERE pupil = session_user")))
        return fail(q);

    QStringList sent;
    if (!batch.isEmpty()) {
        // One statement carries the whole batch, twelve placeholders an answer, so three answers
        // bind 36 values in the order of the columns. It succeeds or fails as a whole.
        QString sql = QStringLiteral("INSERT INTO quelmar.answers (id, game, game_started, game_length, at, edition, kind,"
                                     " country, outcome, think_ms, question, answer) VALUES ");
        for (qsizetype i = 0; i < batch.size(); ++i)
            sql += QLatin1String(i ? ", " : "")
                   + QLatin1String("(?::uuid, ?::uuid, ?::bigint, ?::integer, ?::bigint, ?, ?, ?::smallint, ?, ?::integer, ?, ?)");
        sql += QStringLiteral(" ON CONFLICT (id) DO NOTHING");
        if (!q.prepare(sql))
            return fail(q);
        for (const SharedAnswer &a : batch) {
            for (const QVariant &v : {QVariant(a.id), QVariant(a.game), QVariant(a.gameStarted), QVariant(a.gameLength),
                                      QVariant(a.at), QVariant(a.edition), QVariant(a.kind), QVariant(a.country),
                                      QVariant(a.outcome), QVariant(a.thinkMs), QVariant(a.question), QVariant(a.answer)})
                q.addBindValue(v);
            sent.append(a.id);
        }
        if (!q.exec())
            return fail(q);
        // The fetch below returns the pupil's own answers as well; noting these ids keeps what
        // this machine has just sent from coming back as new.
        for (const QString &id : sent)
            known_.insert(id);
    }

    // What arrived since the last fetch, with ten minutes' overlap so that an answer whose
    // transaction committed late is not skipped; answers already here are ignored locally.
    QList<SharedAnswer> fetched;
    // Starting from the old mark, a fetch that finds nothing hands the same mark back.
    QString upTo = since, lastId;
    const QString columns = QStringLiteral("SELECT id::text, game::text, game_started, game_length, at, edition, kind, country,"
                                           " outcome, think_ms, received::text, question, answer FROM quelmar.answers"
                                           " WHERE pupil = session_user");
    // Each further page starts after the last row of the one before, not at an offset, so rows
    // arriving meanwhile cannot shift it. With 4500 answers the pages hold 2000, 2000 and 500, and
    // the short one ends the loop.
    for (int page = 0; page < kPagesPerRound; ++page) {
        if (page == 0) {
            q.prepare(columns + QStringLiteral(" AND received > ?::timestamptz - interval '10 minutes' ORDER BY received, id LIMIT %1").arg(kPage));
            // With no mark yet, "-infinity" comes before every timestamp, also after the ten
            // minutes are taken off, so the first fetch begins with the oldest answer.
            q.addBindValue(since.isEmpty() ? QStringLiteral("-infinity") : since);
        } else {
            // Answers inserted together can share one received time; comparing the pair with the
            // id lets a page break fall among them without skipping or repeating any.
            q.prepare(columns + QStringLiteral(" AND (received, id) > (?::timestamptz, ?::uuid) ORDER BY received, id LIMIT %1").arg(kPage));
            q.addBindValue(upTo);
            q.addBindValue(lastId);
        }
        if (!q.exec())
            return fail(q);
        int rows = 0;
        while (q.next()) {
            SharedAnswer a = sharedAnswerFrom(q);
            // Kept as the server's text: PostgreSQL's timestamps go down to microseconds, which a
            // Qt date and time would cut to milliseconds, and the next comparison needs the exact
            // value.
            upTo = q.value(10).toString();
            a.question = q.value(11).toString();
            a.answer = q.value(12).toString();
            lastId = a.id;
            ++rows;
            if (!known_.contains(a.id)) {
                known_.insert(a.id);
                fetched.append(a);
            }
        }
        if (rows < kPage)
            break;
    }
    emit done(sent, fetched, upTo, forget, false);
}

ClassLink::ClassLink(Record &record, QObject *parent) : QObject(parent), record_(record)
{
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &ClassLink::next);
    soon_.setSingleShot(true);
    soon_.setInterval(kSoonMs);
    // An answer kept during a round may have missed its batch; again_ makes onDone start another
    // round at once instead of leaving it to the timer.
    connect(&soon_, &QTimer::timeout, this, [this] {
        if (busy_)
            again_ = true;
        else
            next();
    });
}

ClassLink::~ClassLink()
{
    if (worker_) {
        // Blocks until the worker has finished what was queued before and closed its connection on
        // its own thread. Only then may the loop be ended and the worker deleted from here.
        QMetaObject::invokeMethod(worker_, &ClassWorker::stop, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
        delete worker_;
    }
}

// A service file with a problem is logged, while a missing service is silent, as a machine without
// a class server is an ordinary case. Calling it again once the worker exists changes nothing.
bool ClassLink::start()
{
    if (worker_)
        return true;
    const ServiceCheck service = findService(QStringLiteral("quelmar"));
    if (!service.problem.isEmpty()) {
        qCWarning(lcQuelmar, "the class server is not used: %s", qUtf8Printable(printable(service.problem)));
        return false;
    }
    if (!service.found || !record_.recording())
        return false;
    // Signals between threads carry their arguments as queued copies, for which Qt has to know
    // these types.
    qRegisterMetaType<QList<record::SharedAnswer>>();
    qRegisterMetaType<record::ClassFilter>();
    qRegisterMetaType<record::ClassView>();
    static int links = 0;
    worker_ = new ClassWorker(QStringLiteral("quelmar-class-%1").arg(++links));
    worker_->moveToThread(&thread_);
    connect(worker_, &ClassWorker::done, this, &ClassLink::onDone);
    connect(worker_, &ClassWorker::failed, this, &ClassLink::onFailed);
    connect(worker_, &ClassWorker::viewReady, this, &ClassLink::viewReady);
    thread_.setObjectName(QStringLiteral("quelmar-class"));
    thread_.start(QThread::LowPriority);
    timer_.start();
    next();
    return true;
}

// Without a worker the request is dropped and no viewReady follows.
void ClassLink::requestView(const ClassFilter &filter)
{
    if (worker_)
        QMetaObject::invokeMethod(worker_, [w = worker_, filter] { w->view(filter); });
}

// The job runs on the worker's thread, so whatever it captures is used there. Without a worker it
// is never called, not even with an error.
void ClassLink::runOnServer(std::function<bool(QSqlDatabase *, const QString &)> job)
{
    if (worker_)
        QMetaObject::invokeMethod(worker_, [w = worker_, job = std::move(job)] { w->run(job); });
}

void ClassLink::soon()
{
    // A running timer is left alone, so a stream of answers cannot keep putting it off: with
    // answers at 0, 0.5 and 1.5 seconds, one round starts at 2 seconds.
    if (worker_ && !soon_.isActive())
        soon_.start();
}

// The record is read here and the worker is given copies, so the record is never used from two
// threads. A call during a round does nothing.
void ClassLink::next()
{
    if (!worker_ || busy_ || !record_.recording())
        return;
    busy_ = true;
    again_ = false;
    const QList<SharedAnswer> batch = record_.unsent(kBatch);
    const bool forget = !record_.syncValue(syncKey::kForget).isEmpty();
    const QString since = record_.syncValue(syncKey::kFetched);
    QMetaObject::invokeMethod(worker_, [w = worker_, batch, forget, since] { w->round(batch, forget, since); });
}

void ClassLink::onDone(const QStringList &sent, const QList<SharedAnswer> &fetched, const QString &upTo, bool forgotten,
                       bool teacher)
{
    busy_ = false;
    if (warned_)
        qCInfo(lcQuelmar, "the class server is reached again");
    warned_ = false;
    reached_ = true;
    if (forgotten)
        record_.setSyncValue(syncKey::kForget, QString());
    record_.markSent(sent);
    // The answers go into the record before the fetch mark moves on. If the program stopped
    // between the two, they would be fetched again; the other way round, they could be skipped.
    const int added = record_.takeIn(fetched);
    if (!upTo.isEmpty())
        record_.setSyncValue(syncKey::kFetched, upTo);
    if (teacher != teacher_) {
        teacher_ = teacher;
        emit teacherChanged(teacher);
    }
    if (added > 0)
        emit answersArrived(added);
    // Comes after the record and the teacher state are updated, so a listener sees the round's
    // results.
    emit roundOver(true);
    // A full batch means more wait: straight on with the next.
    if (again_ || sent.size() >= kBatch || fetched.size() >= kPage * kPagesPerRound)
        QTimer::singleShot(0, this, &ClassLink::next);
}

void ClassLink::onFailed(const QString &why)
{
    busy_ = false;
    // A failed round is not followed by an immediate one, even if answers came meanwhile; the
    // 30-second timer or the next answer kept brings the next try.
    again_ = false;
    reached_ = false;
    // One warning for each outage: warned_ stays set until a round succeeds. The first line of the
    // server's message is enough for the log.
    if (!warned_)
        qCWarning(lcQuelmar, "the class server cannot be reached; answers wait for it: %s",
                  qUtf8Printable(printable(why.section(QLatin1Char('\n'), 0, 0).trimmed())));
    warned_ = true;
    emit roundOver(false);
}

} // namespace record
