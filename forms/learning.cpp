// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning.h"

#include "classserver.h"
#include "classwindow.h"
#include "gamesession.h"
#include "progress.h"

#include <QAction>
#include <QDateTime>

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
    class_ = new QAction(this);
    class_->setObjectName(QStringLiteral("MaClasse1"));
    retranslate();
    class_->setVisible(false);
    connect(class_, &QAction::triggered, this, &Learning::showClass);

    // Each answer is kept with what its question asked: each (country, kind) has its own box.
    connect(&session, &GameSession::gameStarted, this,
            [this](quiz::Edition edition, quiz::GameKind kind, const std::vector<int> &countries) {
                record().gameStarted(edition, kind, int(countries.size()), clock()(), session_.questionKind());
            });
    connect(&session, &GameSession::answered, this, [this](int country, quiz::Outcome outcome, qint64 thinkMs) {
        if (const auto id = record().answer(country, outcome, clock()(), thinkMs)) {
            emit answerKept(*id, country, outcome);
            emit changed();
            if (link_)
                link_->soon();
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
    // An older record is migrated while the game goes on; then everything it read is read again.
    record_.whenMigrated([this] {
        refreshReview();
        emit changed();
        startClassLink(); // it waits for a record it can read
    });
}

Learning::~Learning()
{
    record_.whenMigrated({});
}

void Learning::open()
{
    record();
    refreshReview();
    startClassLink();
}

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

// "Réviser (N pays)" reviews what the questions ask now: the countries, their capitals or flags.
void Learning::refreshReview()
{
    const auto due = record().due(session_.edition(), clock()(), session_.questionKind());
    dueCount_ = int(due.size());
    retranslate();
    review_->setEnabled(!due.empty());
}

void Learning::retranslate()
{
    review_->setText(tr("Réviser (%n pays)", nullptr, dueCount_));
    progress_->setText(tr("Mes progrès..."));
    class_->setText(tr("Ma classe..."));
}

void Learning::startReview()
{
    const auto due = record().due(session_.edition(), clock()(), session_.questionKind());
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

void Learning::startClassLink()
{
    if (link_ || record().migrating())
        return;
    auto link = std::make_unique<record::ClassLink>(record());
    if (!link->start())
        return;
    // Answers from the pupil's other machines: the review and the progress follow them.
    connect(link.get(), &record::ClassLink::answersArrived, this, [this] {
        refreshReview();
        emit changed();
    });
    connect(link.get(), &record::ClassLink::teacherChanged, class_, &QAction::setVisible);
    link_ = std::move(link);
}

void Learning::showClass()
{
    if (!link_ || !link_->teacher())
        return;
    if (!classWindow_)
        classWindow_ = std::make_unique<ClassWindow>(*link_, session_, owner_);
    classWindow_->showClass();
}

ClassWindow *Learning::classWindow() const
{
    return classWindow_.get();
}
