// SPDX-License-Identifier: GPL-3.0-or-later
#include "bestboard.h"

#include "classserver.h"
#include "log.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace record {
namespace {
// Exchanges best times with the class server without making the caller wait. BestsLink takes the
// unsent bests from the local record and posts copies of them to BestsWorker, which lives on a
// thread of its own with the database connection; results come back as queued signals. The worker
// never touches the record, and the link never touches the connection. A best is marked sent once
// the server has accepted its id, so a lost connection only leads to another try, driven by the
// link's timer. Boards are read and switched through the same worker, which answers with
// boardReady.
constexpr int kConnectTimeoutS = 3;
// libpq counts its connect timeout in seconds, while PostgreSQL reads a bare statement_timeout as
// milliseconds: hence the two units.
constexpr int kStatementTimeoutMs = 5000;
constexpr int kRetryMs = 30000;
constexpr int kBoardRows = 100;

QString errorOf(const QSqlQuery &q)
{
    const QSqlError e = q.lastError();
    return e.databaseText().isEmpty() ? e.text() : e.databaseText();
}
} // namespace

// Each valid best has its own INSERT, with no transaction opened here, so a failure keeps the
// earlier ones: of three bests with the second refused, the first id is returned and error is set.
QStringList sendBests(QSqlDatabase &db, const QList<SharedBest> &bests, QString *error)
{
    QStringList held;
    QSqlQuery q(db);
    // Sent before and acknowledged late, a best is there already: nothing doubles.
    q.prepare(QStringLiteral("INSERT INTO quelmar.best_times (id, edition, region, question, answer, ms, at)"
                             " VALUES (?::uuid, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING"));
    for (const SharedBest &b : bests) {
        // Text that is no UUID would fail the server's cast and stop the bests after it, so it is
        // passed over and its id is not returned.
        if (QUuid(b.id).isNull())
            continue;
        for (const QVariant &v : {QVariant(b.id), QVariant(b.key.edition), QVariant(b.key.region), QVariant(b.key.question),
                                  QVariant(b.key.answer), QVariant(b.ms), QVariant(b.at)})
            q.addBindValue(v);
        if (!q.exec()) {
            *error = errorOf(q);
            return held;
        }
        held << b.id;
    }
    return held;
}

// A pupil with times of 5200, 4100 and 4800 ms gets one row with 4100; equal times are ordered by
// name. An early return keeps what was read before it, so rows may be filled although error is
// set.
BestBoard readBestBoard(QSqlDatabase &db, const ChallengeKey &key)
{
    BestBoard board;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT quelmar.is_teacher()")) || !q.next()) {
        board.error = errorOf(q);
        return board;
    }
    board.teacher = q.value(0).toBool();
    // Row-level security leaves a pupil the classmates of boards that are on, a teacher their pupils.
    q.prepare(QStringLiteral("SELECT coalesce(n.first_name, b.pupil::text), min(b.ms), b.pupil = session_user"
                             " FROM quelmar.best_times b LEFT JOIN quelmar.pupil_names n ON n.pupil = b.pupil"
                             " WHERE b.edition = ? AND b.region = ? AND b.question = ? AND b.answer = ?"
                             " GROUP BY b.pupil, n.first_name ORDER BY 2, 1 LIMIT ?"));
    for (const QVariant &v : {QVariant(key.edition), QVariant(key.region), QVariant(key.question), QVariant(key.answer),
                              QVariant(kBoardRows)})
        q.addBindValue(v);
    if (!q.exec()) {
        board.error = errorOf(q);
        return board;
    }
    while (q.next())
        board.rows.append({printable(q.value(0).toString(), 100), std::max<qint64>(q.value(1).toLongLong(), 0), q.value(2).toBool()});
    if (board.teacher) {
        if (!q.exec(QStringLiteral("SELECT c.name, NOT EXISTS (SELECT FROM quelmar.boards_off o WHERE o.class = c.name)"
                                   " FROM quelmar.classes c ORDER BY 1"))) {
            board.error = errorOf(q);
            return board;
        }
        while (q.next())
            board.classes.append({q.value(0).toString(), q.value(1).toBool()});
    }
    return board;
}

// The table holds the exceptions: hiding a board adds its class, showing it deletes the row, and a
// class without a row is shown. Repeating either switch changes nothing and still succeeds.
bool setBoardShown(QSqlDatabase &db, const QString &className, bool shown, QString *error)
{
    QSqlQuery q(db);
    q.prepare(shown ? QStringLiteral("DELETE FROM quelmar.boards_off WHERE class = ?")
                    : QStringLiteral("INSERT INTO quelmar.boards_off (class) VALUES (?) ON CONFLICT (class) DO NOTHING"));
    q.addBindValue(className);
    if (!q.exec()) {
        *error = errorOf(q);
        return false;
    }
    return true;
}

BestsWorker::~BestsWorker()
{
    stop();
}

void BestsWorker::stop()
{
    if (!db_.isValid())
        return;
    // Qt wants no handle left on a connection when it is removed, so db_ is emptied first. That
    // also makes a second stop, from the destructor, return at once.
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

bool BestsWorker::connectOnce(QString *why)
{
    if (db_.isOpen())
        return true;
    if (!db_.isValid()) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
        if (!db_.isValid()) {
            *why = QStringLiteral("Qt's PostgreSQL driver is missing (package libqt6sql6-psql)");
            return false;
        }
    }
    // Only the service: whatever else it takes to connect is libpq's to find, never ours to hold.
    db_.setConnectOptions(QStringLiteral("service=quelmar;connect_timeout=%1;application_name=quelmar;"
                                         "options='-c statement_timeout=%2 -c idle_in_transaction_session_timeout=%2'")
                              .arg(kConnectTimeoutS)
                              .arg(kStatementTimeoutMs));
    if (!db_.open()) {
        *why = db_.lastError().databaseText().isEmpty() ? db_.lastError().text() : db_.lastError().databaseText();
        // The handle stays registered under its name, so the next call skips addDatabase and goes
        // straight to opening again.
        db_.close();
        return false;
    }
    return true;
}

void BestsWorker::send(const QList<SharedBest> &bests)
{
    QString why;
    if (!connectOnce(&why))
        return emit failed(why);
    const QStringList held = sendBests(db_, bests, &why);
    // After a partial failure both signals go out, sent first: the ids the server took are marked,
    // and the rest wait for the next try.
    if (!why.isEmpty()) {
        db_.close(); // a fresh connection next time
        if (!held.isEmpty())
            emit sent(held);
        return emit failed(why);
    }
    emit sent(held);
}

void BestsWorker::board(const ChallengeKey &key)
{
    QString why;
    if (!connectOnce(&why)) {
        BestBoard b;
        b.error = why;
        return emit boardReady(b);
    }
    const BestBoard b = readBestBoard(db_, key);
    if (!b.error.isEmpty())
        db_.close();
    emit boardReady(b);
}

void BestsWorker::switchBoard(const QString &className, bool shown, const ChallengeKey &key)
{
    QString why;
    if (connectOnce(&why) && !record::setBoardShown(db_, className, shown, &why))
        db_.close();
    // Read again after the switch, so the answer shows the state the server now has. If the switch
    // failed, its own error replaces the one from this read.
    BestBoard b = readBestBoard(db_, key);
    if (!why.isEmpty())
        b.error = why;
    emit boardReady(b);
}

BestsLink::BestsLink(Record &record, QObject *parent) : QObject(parent), record_(record)
{
    timer_.setInterval(kRetryMs);
    connect(&timer_, &QTimer::timeout, this, &BestsLink::soon);
}

BestsLink::~BestsLink()
{
    if (!worker_)
        return;
    // The connection has to be closed on the thread that opened it, while that thread's event loop
    // still runs. The worker is deleted after the wait, when nothing can run in it any more.
    QMetaObject::invokeMethod(worker_, &BestsWorker::stop, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

bool BestsLink::start()
{
    if (worker_)
        return true;
    const ServiceCheck service = findService(QStringLiteral("quelmar"));
    if (!service.found || !service.problem.isEmpty() || !record_.recording())
        return false; // the class link says what is wrong with the service
    qRegisterMetaType<QList<record::SharedBest>>();
    qRegisterMetaType<record::ChallengeKey>();
    qRegisterMetaType<record::BestBoard>();
    // Qt's connection names are shared by the whole process; the counter gives a second link
    // "quelmar-bests-2" instead of replacing the first one's connection.
    static int links = 0;
    worker_ = new BestsWorker(QStringLiteral("quelmar-bests-%1").arg(++links));
    worker_->moveToThread(&thread_);
    connect(worker_, &BestsWorker::sent, this, &BestsLink::onSent);
    connect(worker_, &BestsWorker::failed, this, &BestsLink::onFailed);
    connect(worker_, &BestsWorker::boardReady, this, &BestsLink::boardReady);
    thread_.setObjectName(QStringLiteral("quelmar-bests"));
    thread_.start(QThread::LowPriority);
    return true;
}

void BestsLink::soon()
{
    const QList<SharedBest> waiting = record_.unsentBests();
    if (waiting.isEmpty()) {
        timer_.stop();
        return;
    }
    // Armed before the checks below, so that a busy worker or a link that cannot start yet is also
    // tried again 30 seconds later.
    timer_.start(); // tried again until the server holds them
    if (busy_ || !start())
        return;
    // One send at a time: a best kept meanwhile stays unsent in the record and goes with a later
    // tick of the timer.
    busy_ = true;
    QMetaObject::invokeMethod(worker_, [w = worker_, waiting] { w->send(waiting); }, Qt::QueuedConnection);
}

void BestsLink::requestBoard(const ChallengeKey &key)
{
    if (!start()) {
        BestBoard b;
        b.error = QStringLiteral("no class server");
        emit boardReady(b);
        return;
    }
    QMetaObject::invokeMethod(worker_, [w = worker_, key] { w->board(key); }, Qt::QueuedConnection);
}

void BestsLink::setBoardShown(const QString &className, bool shown, const ChallengeKey &key)
{
    if (!start())
        return;
    QMetaObject::invokeMethod(worker_, [w = worker_, className, shown, key] { w->switchBoard(className, shown, key); },
                              Qt::QueuedConnection);
}

void BestsLink::onSent(const QStringList &ids)
{
    busy_ = false;
    if (!ids.isEmpty() && record_.markBestsSent(ids)) {
        warned_ = false;
        emit sentNow(int(ids.size()));
    }
    // A best kept while the send was under way is still unsent here, and the timer goes on for it.
    if (record_.unsentBests().isEmpty())
        timer_.stop();
}

void BestsLink::onFailed(const QString &why)
{
    busy_ = false;
    if (!warned_)
        qCWarning(lcQuelmar, "the class server cannot be reached; the best times wait for it: %s",
                  qUtf8Printable(printable(why.section(QLatin1Char('\n'), 0, 0).trimmed())));
    warned_ = true;
}

} // namespace record
