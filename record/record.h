// SPDX-License-Identifier: GPL-3.0-or-later
// The record of play: every answer and every game, kept in an SQLite file, and what the
// progress window and the review ask of it. Each answer is committed on its own, so a crash
// loses at most the one being written. A file that cannot be used never stops play: it is set
// aside (a bad one) or left alone (one that cannot be written), and play goes on unrecorded.
#pragma once

#include "game.h"
#include "names.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;

namespace record {

// How well a country is known, from its review box.
enum class Level { NeverAsked = 0, ToReview = 1, InProgress = 2, Known = 3 };
// Its name as the window and the export say it, in the language shown.
QString levelName(Level level);

struct CountryProgress {
    int country = 0;
    int asked = 0, right = 0, wrong = 0; // wrong counts passed and shown answers too
    qint64 lastAsked = 0;                // ms since 1970 UTC; 0 when never asked
    int box = 0;
    Level level = Level::NeverAsked;
};

struct GameSummary {
    qint64 id = 0;
    qint64 started = 0;              // ms since 1970 UTC
    std::optional<qint64> ended;     // none while unfinished, or when left for another game
    quiz::Edition edition = quiz::Edition::Africa1993;
    quiz::GameKind kind = quiz::GameKind::Full;
    quiz::QuestionKind question = quiz::QuestionKind::Countries;
    quiz::AnswerWay answer = quiz::AnswerWay::Click;
    int length = 0, rights = 0, errors = 0, passes = 0;
};

// One answer as the class server keeps it; the texts are the record's own keys.
struct SharedAnswer {
    QString id, game;
    qint64 gameStarted = 0;
    int gameLength = 0;
    qint64 at = 0;
    QString edition, kind, question, outcome;
    QString answer = QStringLiteral("click"); // how it was given
    int country = 0;
    qint64 thinkMs = 0;
};
// An answer from the first ten columns of a row, in this order: id, game, the game's start and
// length, at, edition, kind, country, outcome, think ms. The question and the way of answering
// are the caller's to read.
SharedAnswer sharedAnswerFrom(const QSqlQuery &row);

// What a challenge's best time is kept for; the texts are the record's keys ("today", "ouest"...).
struct ChallengeKey {
    QString edition, region, question, answer;
};
// A best time as the class server keeps it.
struct SharedBest {
    QString id;
    ChallengeKey key;
    qint64 ms = 0, at = 0;
};

struct Figures {
    int played = 0, finished = 0;
    // By edition: the best score of a finished full game, and the shortest one with every
    // country found (ms); none when there is no such game.
    std::array<std::optional<int>, 2> bestScore;
    std::array<std::optional<qint64>, 2> bestTime;
};

// A kind of question's key in the record and on the class server ("pays", "capitales"...).
QString questionText(quiz::QuestionKind kind);
// A way of answering's key there ("click", "write", "choose").
QString answerText(quiz::AnswerWay way);

// The network filesystem a folder is on ("NFS", "FUSE"...), empty for a local disk.
QString filesystemOf(const QString &folder);
const char *networkFilesystem(unsigned long statfsMagic);

class Record {
public:
    static constexpr int kSchemaVersion = 7;
    // The version from which each answer knows what its question asked.
    static constexpr int kQuestionsVersion = 4;
    // The version from which each answer and game has an id unique across machines.
    static constexpr int kIdsVersion = 5;
    // The version from which each answer and game knows how it was answered (a click on the
    // map, a name written or chosen); each way has its own boxes and figures.
    static constexpr int kAnswerWaysVersion = 6;
    // The version from which the record keeps the best time of the challenge against the clock.
    static constexpr int kChallengesVersion = 7;

    // The record at path; an empty path records nothing.
    explicit Record(QString path);
    ~Record();
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

    // Where the user's record lives: the data home's Quelmar folder; empty without a home.
    static QString defaultPath();

    // How an older record is brought to this version: at once, or on a thread of its own (a
    // record of a million answers takes seconds) while the game goes on.
    enum class Migrate { Now, InBackground };

    // Opens the file (once): creates or migrates it, or sets a bad one aside and starts afresh.
    // False, with one warning, when nothing can be recorded. The file's pages are checked on
    // another thread, which a big record takes seconds over: a damage it finds sets the file
    // aside at the next use, and the game goes on in a new record.
    // While a migration runs in the background, the record reads as empty and keeps the game's
    // answers in memory; they are written once it ends, and whenMigrated's call follows, on the
    // thread that opened the record.
    bool open(Migrate migrate = Migrate::Now);
    void whenMigrated(std::function<void()> ready) { migrated_ = std::move(ready); }
    bool migrating() const { return bool(migrator_); }
    // Waits for that check and acts on it (tests and benchmarks).
    void finishCheck();
    // Waits for a background migration and writes what waited for it (tests and benchmarks).
    void finishMigration();
    bool recording() const { return db_.isOpen(); }
    // Why nothing is recorded; empty while recording or before open().
    QString whyNot() const { return whyNot_; }
    QString path() const { return path_; }
    // Another copy holds the record on a network folder: this one plays unrecorded.
    bool inUse() const { return inUse_; }
    // The network filesystem the record is on, empty on a local disk (write-ahead log).
    QString filesystem() const { return filesystem_; }
    // "wal", "truncate"...: how the open file journals its writes; empty when not recording.
    QString journalMode();

    // The course of a game. A game is written with its first answer; each answer is committed
    // alone and its id returned only once it is kept.
    void gameStarted(quiz::Edition edition, quiz::GameKind kind, int length, qint64 now,
                     quiz::QuestionKind question = quiz::QuestionKind::Countries,
                     quiz::AnswerWay way = quiz::AnswerWay::Click);
    std::optional<qint64> answer(int country, quiz::Outcome outcome, qint64 now, qint64 thinkMs);
    bool gameEnded(qint64 now);

    // What the progress window and the review read, for one kind of question answered one way
    // (each country has a box for each pair); empty when nothing is recorded.
    QList<CountryProgress> progress(quiz::Edition edition, qint64 now,
                                    quiz::QuestionKind question = quiz::QuestionKind::Countries,
                                    quiz::AnswerWay way = quiz::AnswerWay::Click);
    std::vector<int> due(quiz::Edition edition, qint64 now, quiz::QuestionKind question = quiz::QuestionKind::Countries,
                         quiz::AnswerWay way = quiz::AnswerWay::Click);
    QList<GameSummary> lastGames(int count, quiz::QuestionKind question = quiz::QuestionKind::Countries,
                                 quiz::AnswerWay way = quiz::AnswerWay::Click);
    Figures figures(quiz::QuestionKind question = quiz::QuestionKind::Countries, quiz::AnswerWay way = quiz::AnswerWay::Click);
    // One row per country of the edition for a kind of question answered one way, in UTF-8 with
    // a header row: the words in the language shown, the countries' names in that language's table.
    QByteArray csv(quiz::Edition edition, qint64 now, quiz::QuestionKind question = quiz::QuestionKind::Countries,
                   quiz::AnswerWay way = quiz::AnswerWay::Click, quiz::Language language = quiz::Language::French);
    // Forgets every game and answer; false when nothing could be forgotten.
    bool clear();

    // The class server's side: the answers not sent yet, oldest first; those it now holds;
    // answers from the pupil's other machines taken in (the review boxes rebuilt from them),
    // how many were new; and what the sender keeps between runs.
    QList<SharedAnswer> unsent(int limit);
    int unsentCount();
    bool markSent(const QStringList &ids);
    int takeIn(const QList<SharedAnswer> &answers);
    QString syncValue(const QString &key);
    bool setSyncValue(const QString &key, const QString &value);

    // The challenge against the clock: the best time (ms, penalties in) of one edition, region,
    // kind of question and way of answering; a time kept, and the best before it (none when
    // the first, or when nothing could be kept). A new best waits to be sent to the class.
    std::optional<qint64> challengeBest(const ChallengeKey &key);
    struct ChallengeKept {
        bool kept = false, best = false;  // written; better than the best before
        std::optional<qint64> before;     // the best before it
    };
    ChallengeKept keepChallenge(const ChallengeKey &key, qint64 ms, qint64 now);
    QList<SharedBest> unsentBests();
    bool markBestsSent(const QStringList &ids);

    // Closes the file cleanly; answers after it are not recorded.
    void close();

    // Tests: how many pages the file may grow to, as a full disk would stop it.
    void limitPages(int pages);
    // Tests: every statement the record runs from now on, its values bound in.
    void traceStatements(std::function<void(const QString &)> trace);

private:
    enum class Opened { Ok, Bad, Unusable, Migrating };
    Opened tryOpen(QString *why);
    bool setAsideAll(const QString &tag);
    bool setAsideAndReopen(const QString &tag, const QString &why);
    void settle();
    void stopCheck();
    void installTrace();
    bool createSchema();
    bool migrate(int from);
    void migrationEnded(bool notify);
    void replayDeferred();
    void stop(const QString &why);
    bool writeFailed(const class QSqlError &error);
    QList<GameSummary> games(const QString &where, int limit);

    struct Check;
    std::unique_ptr<Check> check_; // the background check of the file's pages
    struct Migrator;
    std::unique_ptr<Migrator> migrator_; // the background migration
    std::function<void()> migrated_;
    Migrate migrate_ = Migrate::Now;
    std::function<void(const QString &)> trace_;

    QString path_;
    QString connection_;
    QSqlDatabase db_;
    QString whyNot_;
    bool tried_ = false;
    bool warnedBusy_ = false;
    bool inUse_ = false;
    QString filesystem_;

    struct Pending {
        quiz::Edition edition;
        quiz::GameKind kind;
        int length;
        qint64 started;
        quiz::QuestionKind question;
        quiz::AnswerWay way;
    };
    std::optional<Pending> game_; // the game being played
    qint64 gameId_ = 0;           // its row once written

    // What the game did while the record was being migrated, in order.
    struct Deferred {
        enum { Started, Answered, Ended } what;
        Pending game{};
        int country = 0;
        quiz::Outcome outcome{};
        qint64 now = 0, thinkMs = 0;
    };
    std::vector<Deferred> deferred_;
};

} // namespace record
