// SPDX-License-Identifier: GPL-3.0-or-later
// The challenge's best times on the class server. Each best is kept in the local record first;
// a worker thread with a connection of its own (the libpq service "quelmar", as the answers')
// sends those not sent yet under their ids, so that a second sending changes nothing, and marks
// them sent once the server holds them. The class's board is read the same way; the window
// never waits for the server, and while it is away the times wait, with one warning.
#pragma once

#include "record.h"

#include <QMetaType>
#include <QObject>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>

namespace record {

struct BoardRow {
    QString name; // the first name the school's directory gives, or the login
    qint64 ms = 0;
    bool mine = false;
};
// The class's best times for one choice, best first; for a teacher, the classes and whether
// each one's board is shown to its pupils.
struct BestBoard {
    QList<BoardRow> rows;
    bool teacher = false;
    QList<QPair<QString, bool>> classes;
    QString error;
};

// On a connection of the caller's: the ids the server now holds; the board; the switch.
QStringList sendBests(QSqlDatabase &db, const QList<SharedBest> &bests, QString *error);
BestBoard readBestBoard(QSqlDatabase &db, const ChallengeKey &key);
bool setBoardShown(QSqlDatabase &db, const QString &className, bool shown, QString *error);

class BestsWorker : public QObject {
    Q_OBJECT
public:
    explicit BestsWorker(QString connection) : connection_(std::move(connection)) {}
    ~BestsWorker() override;

public slots:
    void send(const QList<record::SharedBest> &bests);
    void board(const record::ChallengeKey &key);
    void switchBoard(const QString &className, bool shown, const record::ChallengeKey &key);
    void stop();

signals:
    void sent(const QStringList &ids);
    void boardReady(const record::BestBoard &board);
    void failed(const QString &why);

private:
    bool connectOnce(QString *why);
    QString connection_;
    QSqlDatabase db_;
};

class BestsLink : public QObject {
    Q_OBJECT
public:
    explicit BestsLink(Record &record, QObject *parent = nullptr);
    ~BestsLink() override;

    // Sends what waits, starting the worker first where the service exists; nothing otherwise.
    void soon();
    bool running() const { return worker_ != nullptr; }
    void requestBoard(const ChallengeKey &key);
    void setBoardShown(const QString &className, bool shown, const ChallengeKey &key);
    // Between tries while something waits; tests shorten it.
    void setInterval(int ms) { timer_.setInterval(ms); }

signals:
    void boardReady(const record::BestBoard &board);
    void sentNow(int count);

private:
    bool start();
    void onSent(const QStringList &ids);
    void onFailed(const QString &why);

    Record &record_;
    QThread thread_;
    BestsWorker *worker_ = nullptr;
    QTimer timer_;
    bool busy_ = false, warned_ = false;
};

} // namespace record

Q_DECLARE_METATYPE(record::SharedBest)
Q_DECLARE_METATYPE(record::ChallengeKey)
Q_DECLARE_METATYPE(record::BestBoard)
