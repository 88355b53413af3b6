// SPDX-License-Identifier: GPL-3.0-or-later
// "Défi chrono": a game of the chosen edition, region, kind of question and way of answering
// against the clock. The time runs on the monotonic clock (a wall clock set meanwhile changes
// nothing), shows on the board in tenths while the game runs, and each wrong answer adds five
// seconds. A game finished without a pass or "Voir" counts: its time is kept in the record when
// it is the best for its edition, region, kind and way, and told with the gap to the best before.
#pragma once

#include "bestboard.h"
#include "record.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class Announcer;
class BestsWindow;
class Classroom;
class GameSession;
class QAction;
class QWidget;
class TLabel;

class Challenge : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kPenaltyMs = 5000;

    // board: where the running time is drawn; the announcer adds it to the score key.
    Challenge(GameSession &session, record::Record &record, Announcer &announcer, Classroom &classroom, QWidget *board);
    ~Challenge() override;

    // "Défi chrono": starts a challenge game; whoever builds the popup menu places it.
    QAction *entry() const { return entry_; }
    void begin();
    void retranslate();
    // "Records de la classe...": shown where the class server is reached; opens the class's board.
    QAction *boardEntry() const { return boardEntry_; }
    void refreshBoardEntry();
    void showBoard();
    BestsWindow *boardWindow() const { return window_.get(); }
    record::BestsLink &bestsLink() { return link_; }

    bool running() const { return running_; }
    // The running time and the penalties so far, in ms.
    qint64 runningMs() const;
    qint64 penaltyMs() const { return errors_ * kPenaltyMs; }
    TLabel *timeLabel() const { return label_; }
    // What the end of the last challenge said; empty before one ends.
    QString result() const { return result_; }
    // What the score key adds: the time while a challenge runs, its result once over.
    QString spoken() const;

    // A time in the language shown, Western digits, in tenths: "12,4 s", "1 min 12,4 s".
    static QString timeText(qint64 ms);

signals:
    // A new best time is in the record, waiting to be sent to the class.
    void bestKept();

private:
    void started();
    void answered(int country, quiz::Outcome outcome);
    void ended();
    void stop();
    void showTime();
public:
    // The edition, region, kind and way of the game chosen, as the record keys them.
    record::ChallengeKey key() const;

private:

    GameSession &session_;
    record::Record &record_;
    Announcer &announcer_;
    QAction *entry_;
    QAction *boardEntry_;
    Classroom &classroom_;
    record::BestsLink link_; // the best times sent, offline first
    std::unique_ptr<BestsWindow> window_;
    QWidget *board_;
    TLabel *label_;
    QTimer tick_;
    QElapsedTimer clock_;
    bool armed_ = false;   // the next game started is the challenge
    bool running_ = false;
    bool spoiled_ = false; // a pass or "Voir": the game does not count
    bool over_ = false;    // the last challenge ended; its result shows until the next game
    int errors_ = 0;
    qint64 finalMs_ = 0;
    QString result_;
};
