// SPDX-License-Identifier: GPL-3.0-or-later
// What a blind player hears of the game: the question when it is put, the result of each
// answer, the end of the game with its score, and the question and score again on demand.
// Each move of the game is said once, in one notice, after the move is complete.
#pragma once

#include "game.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class GameSession;
class QTimer;
class QWidget;
class TNotice;
namespace quiz {
class Quiz;
}

class Announcer : public QObject {
    Q_OBJECT
public:
    // Follows the session's game; its notice lies, unseen, on the board.
    Announcer(const GameSession &session, QWidget *board);

    TNotice *notice() const { return notice_; }

    // Where a point lies on the map, as a sighted player sees it: "nord-ouest", "centre"...,
    // by thirds of the extent of the board's dots.
    static QString place(QPoint point, const QRect &extent);

    // What the score key says now: the question (or the end of the game) and both counters.
    QString score() const;

    // Who words the question when the map's names must not be said (a country marked on the map
    // to be named): it gets the country asked. None: the rules' question line.
    void setQuestionWords(std::function<QString(int)> words) { questionWords_ = std::move(words); }
    // What else each move says, between its result and the next question (after the end), and
    // what the score key adds: who plays now, say. None by default.
    void setMoveWords(std::function<QString()> words) { moveWords_ = std::move(words); }
    // What the score key alone adds (the running time of a challenge, say). None by default.
    void setScoreWords(std::function<QString()> words) { scoreWords_ = std::move(words); }
    // What the player wrote or chose, and what else the board shows of the answer (the right
    // spelling), said with the result of the answer that follows.
    void noteAnswer(const QString &before, const QString &after = {});

public slots:
    void gameStarted();
    void questionPut(int country);
    void answered(int country, quiz::Outcome outcome);
    void gameEnded();
    // The score key.
    void scoreRequested();
    // The popup menu opens: a screen reader hears nothing of it before its first entry.
    void menuOpened();
    // Many objects of the board change at once (every dot enabled or disabled): a screen
    // reader drops what comes amid their flood of events, so the news waits for it to pass.
    void boardChanging();

private:
    void later();
    void flush();
    QString over() const; // the line of a game over, in its language
    QString plainScore() const;
    QString counters() const;
    QString countryText(int country) const;
    QString spokenQuestion(int country) const;

    const quiz::Quiz &game_;
    TNotice *notice_;
    std::function<QString(int)> questionWords_;
    std::function<QString()> moveWords_;
    std::function<QString()> scoreWords_;
    QString before_, after_; // around the next result
    QString result_;   // the last answer's result, until said
    int question_ = 0; // the country just put, until said
    bool ended_ = false;
    QTimer *timer_;
};
