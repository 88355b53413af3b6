// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning.h"

#include "gamesession.h"
#include "progress.h"

#include <QAction>
#include <QDateTime>

Learning::Learning(GameSession &session, record::Record &file, QWidget *owner)
    : session_(session), record_(file), owner_(owner)
{
    setObjectName(QStringLiteral("Learning"));
    review_ = new QAction(QStringLiteral("Réviser (0 pays)"), this);
    review_->setObjectName(QStringLiteral("Reviser1"));
    review_->setEnabled(false);
    connect(review_, &QAction::triggered, this, &Learning::startReview);
    progress_ = new QAction(QStringLiteral("Mes progrès..."), this);
    progress_->setObjectName(QStringLiteral("Progres1"));
    connect(progress_, &QAction::triggered, this, &Learning::showProgress);

    // The record keeps the countries' questions only: its boxes say where a country is.
    const auto kept = [this] { return session_.questionKind() == quiz::QuestionKind::Countries; };
    connect(&session, &GameSession::gameStarted, this,
            [this, kept](quiz::Edition edition, quiz::GameKind kind, const std::vector<int> &countries) {
                if (kept())
                    record().gameStarted(edition, kind, int(countries.size()), clock()());
            });
    connect(&session, &GameSession::answered, this, [this, kept](int country, quiz::Outcome outcome, qint64 thinkMs) {
        if (!kept())
            return;
        if (const auto id = record().answer(country, outcome, clock()(), thinkMs)) {
            emit answerKept(*id, country, outcome);
            emit changed();
        }
    });
    connect(&session, &GameSession::gameEnded, this, [this, kept] {
        if (kept() && record().gameEnded(clock()()))
            emit changed();
        refreshReview();
    });
    connect(&session, &GameSession::editionChosen, this, [this] {
        refreshReview();
        emit changed();
    });
    connect(&session, &GameSession::questionKindChosen, this, &Learning::refreshReview);
}

Learning::~Learning() = default;

void Learning::open()
{
    record();
    refreshReview();
}

std::function<qint64()> &Learning::clock()
{
    static std::function<qint64()> now = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return now;
}

record::Record &Learning::record()
{
    record_.open();
    return record_;
}

void Learning::refreshReview()
{
    // The boxes are the countries' own: another kind of question has nothing to review yet.
    const auto due = session_.questionKind() == quiz::QuestionKind::Countries ? record().due(session_.edition(), clock()())
                                                                              : std::vector<int>{};
    review_->setText(QStringLiteral("Réviser (%1 pays)").arg(due.size()));
    review_->setEnabled(!due.empty());
}

void Learning::startReview()
{
    if (session_.questionKind() != quiz::QuestionKind::Countries)
        return;
    const auto due = record().due(session_.edition(), clock()());
    if (!due.empty())
        session_.review(due);
    refreshReview();
}

void Learning::showProgress()
{
    if (!window_)
        window_ = std::make_unique<ProgressWindow>(*this, session_, owner_);
    window_->showProgress();
}

bool Learning::forget()
{
    const bool forgotten = record().clear();
    if (forgotten)
        emit changed();
    refreshReview();
    return forgotten;
}
