// SPDX-License-Identifier: GPL-3.0-or-later
// The class on the school's server. Every answer is kept in the local record first; a worker
// thread with a PostgreSQL connection of its own, reached through the libpq service "quelmar"
// only, sends the unsent ones in batches (a second time changes nothing) and fetches the
// pupil's answers made on other machines. Who the pupil is, the server knows from the login:
// nothing here says a name. Without the service nothing runs; while the server is away the
// answers wait, with one warning for the whole outage, and the window never waits for it.
#pragma once

#include "record.h"

#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>

#include <functional>

namespace record {

// Whether libpq would find the service: its user file (PGSERVICEFILE, or ~/.pg_service.conf)
// and the system's (PGSYSCONFDIR/pg_service.conf). A file that must not be read (a pipe, a
// device, one too large, not text) is named in problem, and then nothing connects.
struct ServiceCheck {
    bool found = false;
    QString problem;
};
ServiceCheck findService(const QString &name);

// What "Ma classe" asks: a class (empty for the first), an edition, the countries to count
// (empty for all of the edition), a kind of question and a way of answering (the record's
// keys), and dates (ms since
// 1970, UTC; 0 for no bound). Without dates it reads the summaries the server keeps; with
// them, the answers of those days.
struct ClassFilter {
    QString className;
    quiz::Edition edition = quiz::Edition::Africa1993;
    QList<int> countries;
    QString question = QStringLiteral("pays");
    QString answer = QStringLiteral("click");
    qint64 from = 0, to = 0;
    qint64 now = 0;
};

struct PupilRow {
    QString role;
    int games = 0;
    qint64 last = 0;
    int known = 0, inProgress = 0, toReview = 0;
};

// What the server answered: the teacher's classes, and for the chosen one its pupils, the
// share of them that knows each country, and the countries most missed (wrong answers).
struct ClassView {
    QStringList classes;
    QString className;
    QList<PupilRow> pupils;
    QList<QPair<int, double>> knownShare;
    QList<QPair<int, int>> missed;
    QString error;
    qint64 elapsedMs = 0;
};

// The teacher's queries, on a connection of the caller's (the worker's, or a benchmark's).
ClassView readClassView(QSqlDatabase &db, const ClassFilter &filter);

// One line of outside text, safe to log or show: control characters escaped, cut short.
QString printable(const QString &text, int max = 300);

// Runs in the worker thread: everything that touches the network.
class ClassWorker : public QObject {
    Q_OBJECT
public:
    explicit ClassWorker(QString connection);
    ~ClassWorker() override;

public slots:
    // A round: forget the pupil's answers on the server (when asked), send the batch, fetch
    // what arrived since `since` (text of a server time; empty for everything).
    void round(const QList<record::SharedAnswer> &batch, bool forget, const QString &since);
    void stop();
    void view(const record::ClassFilter &filter);
    // A job of another feature on this connection (null, with the reason, when it cannot be had);
    // false from the job: the connection is made again next time.
    void run(const std::function<bool(QSqlDatabase *, const QString &)> &job);

signals:
    void viewReady(const record::ClassView &view);
    void done(const QStringList &sent, const QList<record::SharedAnswer> &fetched, const QString &upTo, bool forgotten,
              bool teacher);
    void failed(const QString &why);

private:
    bool connectOnce(QString *why);

    QString connection_;
    QSqlDatabase db_;
    bool reconnect_ = false;
    QSet<QString> known_; // sent or fetched already: the overlap of fetches brings them back
};

class ClassLink : public QObject {
    Q_OBJECT
public:
    static constexpr int kBatch = 500;

    explicit ClassLink(Record &record, QObject *parent = nullptr);
    ~ClassLink() override;

    // Starts the worker when the service exists; false, and nothing runs, otherwise.
    bool start();
    bool running() const { return worker_ != nullptr; }
    bool reached() const { return reached_; }
    bool teacher() const { return teacher_; }
    // A round shortly (an answer was just kept, say), the answers of a few seconds together.
    void soon();
    // "Ma classe": asks the worker; viewReady comes back, the window never waits for it.
    void requestView(const ClassFilter &filter);
    // Runs job in the worker's thread; it hands its result back itself (a queued call).
    void runOnServer(std::function<bool(QSqlDatabase *, const QString &)> job);
    // Between rounds while nothing happens; tests shorten it.
    void setInterval(int ms) { timer_.setInterval(ms); }

signals:
    void viewReady(const record::ClassView &view);
    void roundOver(bool reached);
    void teacherChanged(bool teacher);
    // Answers from other machines are in the record.
    void answersArrived(int added);

private:
    void next();
    void onDone(const QStringList &sent, const QList<record::SharedAnswer> &fetched, const QString &upTo, bool forgotten,
                bool teacher);
    void onFailed(const QString &why);

    Record &record_;
    QThread thread_;
    ClassWorker *worker_ = nullptr;
    QTimer timer_, soon_;
    bool busy_ = false, again_ = false, warned_ = false, reached_ = false, teacher_ = false;
};

} // namespace record

Q_DECLARE_METATYPE(record::SharedAnswer)
Q_DECLARE_METATYPE(record::ClassFilter)
Q_DECLARE_METATYPE(record::ClassView)
