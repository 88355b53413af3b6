// SPDX-License-Identifier: GPL-3.0-or-later
#include "challenge.h"

#include "TLabel.h"
#include "announcer.h"
#include "bestswindow.h"
#include "classroom.h"
#include "classserver.h"
#include "colours.h"
#include "countries.h"
#include "fonts.h"
#include "gamesession.h"
#include "keys.h"

#include "secondarywindow.h"

#include <QAction>
#include <QDateTime>
#include <QWidget>

namespace {
// Below the legend, above "Voir": free on the board's panel.
constexpr QPoint kTimePlace{5, 426};
constexpr int kTickMs = 100; // the time shows in tenths
} // namespace

// The session's signals drive everything here: gameStarted resets the state, answered counts
// errors, gameEnded settles the time, and a change of choice stops the challenge. retranslate()
// comes last because it writes to both actions and calls showTime(), which does nothing yet as no
// challenge is running or over.
Challenge::Challenge(GameSession &session, record::Record &record, Announcer &announcer, Classroom &classroom, QWidget *board)
    : session_(session), record_(record), announcer_(announcer), classroom_(classroom), link_(record), board_(board)
{
    boardEntry_ = new QAction(this);
    boardEntry_->setObjectName(QStringLiteral("Records1"));
    boardEntry_->setVisible(false);
    connect(boardEntry_, &QAction::triggered, this, &Challenge::showBoard);
    // A new best goes to the class at once; what waited from an earlier run, with the next game.
    connect(this, &Challenge::bestKept, &link_, &record::BestsLink::soon);
    connect(&session, &GameSession::gameStarted, &link_, &record::BestsLink::soon);
    entry_ = new QAction(this);
    entry_->setObjectName(QStringLiteral("Chrono1"));
    connect(entry_, &QAction::triggered, this, &Challenge::begin);
    label_ = new TLabel(board, QStringLiteral("chrono"), kTimePlace, QString(), fonts::sansSerif(11, true), colours::purple);
    label_->hide();
    tick_.setInterval(kTickMs);
    connect(&tick_, &QTimer::timeout, this, &Challenge::showTime);
    connect(&session, &GameSession::gameStarted, this, &Challenge::started);
    connect(&session, &GameSession::answered, this, &Challenge::answered);
    connect(&session, &GameSession::gameEnded, this, &Challenge::ended);
    connect(&session, &GameSession::languageChanged, this, &Challenge::retranslate);
    // A change of edition, region, kind or way puts the board back to its first look.
    connect(&session, &GameSession::editionChosen, this, &Challenge::stop);
    connect(&session, &GameSession::regionChosen, this, &Challenge::stop);
    connect(&session, &GameSession::questionKindChosen, this, &Challenge::stop);
    connect(&session, &GameSession::answerWayChosen, this, &Challenge::stop);
    // Both functions capture this, so the destructor has to take them back. The time is given only
    // while a challenge runs, the result only while the session is still in its finished phase.
    announcer.setScoreWords([this] { return running_ ? spoken() : QString(); });
    announcer.setMoveWords([this] { return over_ && session_.phase() == quiz::Phase::Finished ? result_ : QString(); });
    retranslate();
}

void Challenge::refreshBoardEntry()
{
    const record::ClassLink *link = classroom_.classLink();
    // Without a link, or with a server not reached, the entry stays hidden; it is set anew at each
    // refresh, so it can also disappear again.
    boardEntry_->setVisible(link && link->reached());
    link_.soon();
}

void Challenge::showBoard()
{
    // Built on first use and kept; the key is read at each call, so the window follows the choices
    // made since it was last shown.
    if (!window_)
        window_ = std::make_unique<BestsWindow>(link_, board_);
    window_->showBoard(key());
    secondarywindow::showInFront(window_.get(), board_);
}

Challenge::~Challenge()
{
    // The announcer is held by reference and may still be asked for words after this object is
    // gone; its functions would then use a dead this.
    announcer_.setScoreWords(nullptr);
    announcer_.setMoveWords(nullptr);
}

void Challenge::retranslate()
{
    entry_->setText(tr("Défi chrono"));
    boardEntry_->setText(tr("Records de la classe..."));
    showTime();
}

void Challenge::begin()
{
    // Raised only around the start calls: started() runs inside them, through the direct
    // connection to gameStarted, and reads the flag there. Left raised, it would turn the next
    // ordinary game into a challenge.
    armed_ = true;
    session_.start();
    if (session_.phase() == quiz::Phase::NotStarted) // a start button that only cleared the board
        session_.start();
    armed_ = false;
}

void Challenge::started()
{
    // Every new game passes here, ordinary ones too; those drop the last result and hide the label
    // through stop().
    running_ = armed_;
    over_ = false;
    spoiled_ = false;
    errors_ = 0;
    result_.clear();
    if (!running_) {
        stop();
        return;
    }
    clock_.start(); // monotonic: a wall clock set during the game changes nothing
    tick_.start();
    showTime();
    label_->show();
}

void Challenge::answered(int, quiz::Outcome outcome)
{
    if (!running_)
        return;
    // A wrong answer costs time but the game still counts; one pass or one answer shown spoils it
    // for good, though the clock runs on to the end.
    if (outcome == quiz::Outcome::Wrong)
        ++errors_;
    else if (outcome == quiz::Outcome::Passed || outcome == quiz::Outcome::Shown)
        spoiled_ = true;
    showTime();
}

// Live while the challenge runs, then frozen at the value ended() took; 0 before a first challenge
// has ended.
qint64 Challenge::runningMs() const
{
    if (running_)
        return clock_.elapsed();
    return finalMs_;
}

// Read from the session at the moment of the call. ended() can file its time under it because a
// changed choice calls stop() first, which makes ended() return early.
record::ChallengeKey Challenge::key() const
{
    return {record::editionText(session_.edition()), QString::fromUtf8(quiz::regionKey(session_.region())),
            record::questionText(session_.questionKind()), record::answerText(session_.answerWay())};
}

void Challenge::ended()
{
    if (!running_)
        return;
    finalMs_ = clock_.elapsed();
    running_ = false;
    over_ = true;
    tick_.stop();
    // 62 340 ms with two errors gives 72 340 ms, told as "1 min 12,3 s".
    const qint64 total = finalMs_ + penaltyMs();
    if (spoiled_) {
        result_ = tr("Ce défi ne compte pas : une question passée ou vue.");
    } else {
        const record::Record::ChallengeKept kept = record_.keepChallenge(key(), total, QDateTime::currentMSecsSinceEpoch());
        // The order matters: the last two cases read *kept.before, so its absence has to be dealt
        // with before them.
        if (!kept.kept)
            result_ = tr("Temps : %1.").arg(timeText(total));
        else if (!kept.before)
            result_ = tr("Premier record : %1.").arg(timeText(total));
        else if (kept.best)
            result_ = tr("Nouveau record : %1, %2 de mieux.").arg(timeText(total), timeText(*kept.before - total));
        else
            result_ = tr("Temps : %1, %2 de plus que le record (%3).")
                          .arg(timeText(total), timeText(total - *kept.before), timeText(*kept.before));
        if (kept.best)
            emit bestKept();
    }
    showTime();
}

void Challenge::stop()
{
    // With running_ cleared, a later gameEnded keeps no record.
    running_ = over_ = false;
    tick_.stop();
    label_->hide();
}

QString Challenge::spoken() const
{
    if (!running_)
        return result_;
    if (errors_ == 0)
        return tr("Chrono : %1.").arg(timeText(runningMs()));
    return tr("Chrono : %1, plus %2 pour %n erreur(s), soit %3.", nullptr, errors_)
        .arg(timeText(runningMs()), timeText(penaltyMs()), timeText(runningMs() + penaltyMs()));
}

// Running time plus penalties, as the board shows them: "Chrono : 12,3 s + 10 s".
void Challenge::showTime()
{
    if (!running_ && !over_)
        return;
    if (over_) {
        label_->setCaption(result_);
        return;
    }
    QString text = tr("Chrono : %1").arg(timeText(runningMs()));
    // Penalties go through timeText() as well, so two errors add " + 10,0 s".
    if (errors_)
        text += QStringLiteral(" + ") + timeText(penaltyMs());
    label_->setCaption(text);
}

QString Challenge::timeText(qint64 ms)
{
    // Cut, not rounded, and never below zero: 59 990 ms gives 599 tenths, "59,9 s", while 60 000
    // ms gives 600 tenths, "1 min 0,0 s".
    const qint64 tenths = std::max<qint64>(ms, 0) / 100;
    //: The decimal separator of the challenge's times (12,4 s).
    const QString seconds = QString::number(tenths % 600 / 10) + tr(",") + QString::number(tenths % 10);
    if (tenths < 600)
        return tr("%1 s").arg(seconds);
    return tr("%1 min %2 s").arg(QString::number(tenths / 600), seconds);
}
