// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning.h"

#include "gamesession.h"
#include "progress.h"

#include <QAction>
#include <QDateTime>

// Ties a game session to the lasting record: the session's signals write games and answers, and
// changed() then tells views to read again. Access goes through record(), which opens the file
// first, so callers need no order of their own. The number of countries due depends on the
// edition, the kind of question and the way of answering, so refreshReview() runs when one of
// these changes, and also after a game, a migration or a clearing.
Learning::Learning(GameSession &session, record::Record &file, QWidget *owner)
    : session_(session), record_(file), owner_(owner)
{
    setObjectName(QStringLiteral("Learning"));
    review_ = new QAction(this);
    review_->setObjectName(QStringLiteral("Reviser1"));
    review_->setEnabled(false);
    connect(review_, &QAction::triggered, this, &Learning::startReview);
    progress_ = new QAction(this);
    progress_->setObjectName(QStringLiteral("Progres1"));
    connect(progress_, &QAction::triggered, this, &Learning::showProgress);
    retranslate();

    // Each answer is kept with what its question asked and how it was given: each (country,
    // kind, way) has its own box.
    connect(&session, &GameSession::gameStarted, this,
            [this](quiz::Edition edition, quiz::GameKind kind, const std::vector<int> &countries) {
                record().gameStarted(edition, kind, int(countries.size()), clock()(), session_.questionKind(),
                                    session_.answerWay());
            });
    connect(&session, &GameSession::answered, this, [this](int country, quiz::Outcome outcome, qint64 thinkMs) {
        // An answer that was not kept has no id and sends no signal. The review's count waits for
        // the end of the game.
        if (const auto id = record().answer(country, outcome, clock()(), thinkMs)) {
            emit answerKept(*id, country, outcome);
            emit changed();
        }
    });
    connect(&session, &GameSession::gameEnded, this, [this] {
        if (record().gameEnded(clock()()))
            emit changed();
        refreshReview();
    });
    connect(&session, &GameSession::editionChosen, this, [this] {
        refreshReview();
        emit changed();
    });
    connect(&session, &GameSession::questionKindChosen, this, [this] {
        refreshReview();
        emit changed();
    });
    connect(&session, &GameSession::answerWayChosen, this, [this] {
        refreshReview();
        emit changed();
    });
    // An older record is migrated while the game goes on; then everything it read is read again.
    record_.whenMigrated([this] {
        refreshReview();
        emit changed();
        emit recordReady();
    });
}

Learning::~Learning()
{
    // The record is not owned here and may live longer; the empty callback keeps a later migration
    // from calling into a deleted object.
    record_.whenMigrated({});
}

void Learning::open()
{
    record();
    refreshReview();
    emit recordReady();
}

// Returned by reference so that it can be replaced; clock()() fetches the function, then calls it.
std::function<qint64()> &Learning::clock()
{
    static std::function<qint64()> now = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return now;
}

record::Record &Learning::record()
{
    record_.open(record::Record::Migrate::InBackground);
    return record_;
}

// "Réviser (N pays)" reviews what the questions ask now (the countries, their capitals or flags),
// answered the way chosen now.
void Learning::refreshReview()
{
    const auto due = record().due(session_.edition(), clock()(), session_.questionKind(), session_.answerWay());
    dueCount_ = int(due.size());
    retranslate();
    review_->setEnabled(!due.empty());
}

void Learning::retranslate()
{
    review_->setText(tr("Réviser (%n pays)", nullptr, dueCount_));
    progress_->setText(tr("Mes progrès..."));
}

void Learning::startReview()
{
    // Asked again rather than taken from dueCount_, since time has passed since the entry was last
    // counted. With nothing due, no game starts and the entry is simply brought up to date.
    const auto due = record().due(session_.edition(), clock()(), session_.questionKind(), session_.answerWay());
    if (!due.empty())
        session_.review(due);
    refreshReview();
}

void Learning::showProgress()
{
    // Made on first use, then kept, so later calls show the same window.
    if (!window_)
        window_ = std::make_unique<ProgressWindow>(*this, session_, owner_);
    window_->showProgress();
}

bool Learning::forget()
{
    // changed() is sent only on success, but the count is refreshed either way.
    const bool forgotten = record().clear();
    if (forgotten)
        emit changed();
    refreshReview();
    return forgotten;
}

void Learning::recordChangedElsewhere()
{
    refreshReview();
    emit changed();
}
