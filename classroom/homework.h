// SPDX-License-Identifier: GPL-3.0-or-later
// Homework: work a teacher sets for a class on the school's server (a game to play and a goal
// to meet by a day), and the pupils' marks that they did it. The pupil's work is kept in the
// record's sync table (key "homework.work") so that the popup knows it before any server
// answers; the marks wait there too (key "homework.done") until the server takes them, which
// it does once per work and pupil however often they are sent.
#pragma once

#include "game.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

class GameSession;
class Learning;
class QAction;

namespace record {

class ClassLink;
class Record;

struct Work {
    QString id; // the server's uuid
    QString className;
    quiz::Edition edition = quiz::Edition::Africa1993;
    quiz::Region region = quiz::Region::All;
    quiz::QuestionKind question = quiz::QuestionKind::Countries;
    quiz::AnswerWay way = quiz::AnswerWay::Click;
    int maxErrors = -1; // the goal: a game finished with at most this many errors; -1: every country learnt
    QDate due;
    bool done = false; // the pupil's own mark, as the server or this machine knows it
};

// For the teacher: each piece of work of a class and where each pupil stands.
struct WorkStatus {
    Work work;
    QStringList done, tried, notStarted;
};
struct WorkView {
    QString className;
    QStringList pupils;
    QList<WorkStatus> work;
    QString error;
    qint64 elapsedMs = 0;
};

// Why a piece of work cannot be set, before asking the server; empty when it can.
enum class WorkProblem { None, DueInPast, EmptyClass, GoalImpossible, NotTeacher, Other };
WorkProblem checkWork(const Work &work, int pupils, const QDate &today);

// The server's side, on a connection of the caller's (the link's worker thread, or a test's).
WorkProblem setWork(QSqlDatabase &db, const Work &work, QString *why = nullptr);
WorkView readWorkView(QSqlDatabase &db, const QString &className);
QList<Work> readMyWork(QSqlDatabase &db, QString *why = nullptr);
// Sends the marks (work id, ms since 1970); true once the server holds every one.
bool sendDone(QSqlDatabase &db, const QList<QPair<QString, qint64>> &marks, QString *why = nullptr);

// The pupil's work and waiting marks, as kept in the record.
QList<Work> keptWork(Record &record);
void keepWork(Record &record, const QList<Work> &work);
QList<QPair<QString, qint64>> waitingMarks(Record &record);
void setWaitingMarks(Record &record, const QList<QPair<QString, qint64>> &marks);

// The first piece of work not done and not past its day, by due day; none when there is none.
std::optional<Work> nextWork(const QList<Work> &work, const QDate &today);

} // namespace record

Q_DECLARE_METATYPE(record::WorkView)

// The pupil's side in the program: the popup's entry for the work due first, the game it plays,
// and the mark sent once a game meets its goal.
class Homework : public QObject {
    Q_OBJECT
public:
    Homework(Learning &learning, GameSession &session, QObject *parent = nullptr);

    QAction *workAction() const { return work_; }
    void setLink(record::ClassLink *link);
    // Reads the work kept on the machine again and names the entry.
    void refresh();
    void retranslate();
    // Plays the game of the work due first.
    void play();
    // One exchange with the server now: the waiting marks sent, the work fetched.
    void sync();
    // The work whose game is being played, if any.
    const std::optional<record::Work> &playing() const { return playing_; }

signals:
    void workChanged();
    void marked(const QString &workId);

private:
    void gameOver();

    Learning &learning_;
    GameSession &session_;
    record::ClassLink *link_ = nullptr;
    QAction *work_ = nullptr;
    std::optional<record::Work> next_, playing_;
    int errors_ = 0;
    bool syncing_ = false;
};
