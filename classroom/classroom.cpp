// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom.h"

#include "classserver.h"
#include "classwindow.h"
#include "homework.h"
#include "learning.h"

#include <QAction>
#include <QCoreApplication>

// Ties the class server's link to the running program: it starts the link when the record is
// ready, nudges it after each answer kept, and shows the class entry to teachers. Learning's
// signals drive the link, and the link's signals go back to Learning and to the menu entry. The
// class window is built on first use and reads through the link, so it must be destroyed before
// it.
Classroom::Classroom(Learning &learning, GameSession &session, QWidget *owner)
    : learning_(learning), session_(session), owner_(owner)
{
    setObjectName(QStringLiteral("Classroom"));
    homework_ = std::make_unique<Homework>(learning, session);
    class_ = new QAction(this);
    class_->setObjectName(QStringLiteral("MaClasse1"));
    retranslate();
    class_->setVisible(false);
    connect(class_, &QAction::triggered, this, &Classroom::showClass);
    // Each answer kept is sent soon; the link starts once the record can be read.
    connect(&learning, &Learning::answerKept, this, [this] {
        if (link_)
            link_->soon();
    });
    connect(&learning, &Learning::recordReady, this, &Classroom::startClassLink);
}

Classroom::~Classroom()
{
    window_.reset();
    link_.reset();
}

QAction *Classroom::homeworkAction() const
{
    return homework_->workAction();
}

void Classroom::retranslate()
{
    class_->setText(QCoreApplication::translate("Learning", "Ma classe...")); // its first context
    homework_->retranslate();
}

void Classroom::startClassLink()
{
    if (link_ || learning_.record().migrating())
        return;
    auto link = std::make_unique<record::ClassLink>(learning_.record());
    // A link that does not start is dropped here, and link_ stays null, so the next recordReady
    // tries afresh.
    if (!link->start())
        return;
    // Answers from the pupil's other machines: the review and the progress follow them.
    connect(link.get(), &record::ClassLink::answersArrived, &learning_, &Learning::recordChangedElsewhere);
    // start has already posted the first round, but its result comes back through this thread's
    // event loop, so connecting now is still in time.
    connect(link.get(), &record::ClassLink::teacherChanged, class_, &QAction::setVisible);
    link_ = std::move(link);
    homework_->setLink(link_.get());
}

void Classroom::showClass()
{
    if (!link_ || !link_->teacher())
        return;
    if (!window_)
        window_ = std::make_unique<ClassWindow>(*link_, session_, owner_);
    window_->showClass();
}
