// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning.h"

#include "Unit1.h"
#include "classserver.h"
#include "classwindow.h"
#include "progress.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QTimer>

Learning::Learning(TForm1 &form) : QObject(&form), form_(form), record_(record::Record::defaultPath())
{
    setObjectName(QStringLiteral("Learning"));
    review_ = new QAction(QStringLiteral("Réviser (0 pays)"), this);
    review_->setObjectName(QStringLiteral("Reviser1"));
    review_->setEnabled(false);
    connect(review_, &QAction::triggered, this, &Learning::startReview);
    progress_ = new QAction(QStringLiteral("Mes progrès..."), this);
    progress_->setObjectName(QStringLiteral("Progres1"));
    connect(progress_, &QAction::triggered, this, &Learning::showProgress);
    class_ = new QAction(QStringLiteral("Ma classe..."), this);
    class_->setObjectName(QStringLiteral("MaClasse1"));
    class_->setVisible(false);
    connect(class_, &QAction::triggered, this, &Learning::showClass);
    form.game().setListener(this);
    // The file is opened once the window has been drawn, so start-up never waits for it.
    form.installEventFilter(this);
}

Learning::~Learning()
{
    delete classWindow_.data();
    link_.reset();
    delete window_.data();
    form_.game().setListener(nullptr);
}

bool Learning::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &form_ && event->type() == QEvent::Paint) {
        form_.removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            record();
            refreshReview();
            startClassLink();
        });
    }
    return false;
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
    const auto due = record().due(form_.edition(), clock()());
    review_->setText(QStringLiteral("Réviser (%1 pays)").arg(due.size()));
    review_->setEnabled(!due.empty());
}

void Learning::startReview()
{
    const auto due = record().due(form_.edition(), clock()());
    if (!due.empty())
        form_.game().startReview(due);
    refreshReview();
}

void Learning::editionChanged()
{
    refreshReview();
    emit changed();
}

void Learning::showProgress()
{
    if (!window_)
        window_ = new ProgressWindow(*this, form_);
    window_->showProgress();
}

void Learning::gameStarted(quiz::Edition edition, quiz::GameKind kind, const std::vector<int> &countries)
{
    record().gameStarted(edition, kind, int(countries.size()), clock()());
}

void Learning::questionPut(int)
{
    sinceQuestion_.start();
}

void Learning::answered(int country, quiz::Outcome outcome)
{
    const qint64 thinking = sinceQuestion_.isValid() ? sinceQuestion_.elapsed() : 0;
    if (const auto id = record().answer(country, outcome, clock()(), thinking)) {
        emit answerKept(*id, country, outcome);
        emit changed();
        if (link_)
            link_->soon();
    }
}

void Learning::gameEnded()
{
    if (record().gameEnded(clock()()))
        emit changed();
    refreshReview();
}

void Learning::startClassLink()
{
    if (link_)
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
        classWindow_ = new ClassWindow(*link_, form_.edition(), &form_);
    classWindow_->QWidget::show();
    classWindow_->raise();
    classWindow_->activateWindow();
    classWindow_->refresh();
}

ClassWindow *Learning::classWindow() const
{
    return classWindow_;
}

ProgressWindow *Learning::progressWindow() const
{
    return window_;
}
