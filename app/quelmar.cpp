// SPDX-License-Identifier: GPL-3.0-or-later
#include "quelmar.h"

#include "Unit2.h"
#include "announcer.h"
#include "challenge.h"
#include "choices.h"
#include "classroom.h"
#include "flagdrawings.h"
#include "gamesession.h"
#include "learning.h"
#include "popupmenu.h"
#include "printdesk.h"
#include "record.h"
#include "wholeclass.h"

Quelmar::Quelmar(TForm1::Pictures pictures)
{
    const quiz::Edition edition = choices::edition();
    window_ = std::make_unique<TForm1>(edition, TForm1::Pictures::Later);
    session_ = std::make_unique<GameSession>(*window_, edition, choices::region());
    record_ = std::make_unique<record::Record>(record::Record::defaultPath());
    learning_ = std::make_unique<Learning>(*session_, *record_, window_.get());
    classroom_ = std::make_unique<Classroom>(*learning_, *session_, window_.get());
    announcer_ = std::make_unique<Announcer>(*session_, window_.get());
    printDesk_ = std::make_unique<PrintDesk>(*session_, *learning_, window_.get());
    window_->play({*session_, *learning_, *classroom_, *announcer_});
    QObject::connect(window_->PopupMenu1->Imprimer1, &QAction::triggered, printDesk_.get(), &PrintDesk::showPrint);
    wholeClass_ = std::make_unique<WholeClass>(*session_, window_.get());
    QObject::connect(window_->PopupMenu1->Classe1, &QAction::triggered, wholeClass_.get(), &WholeClass::open);
    challenge_ = std::make_unique<Challenge>(*session_, *record_, *announcer_, *classroom_, window_.get());
    window_->PopupMenu1->insertAction(window_->PopupMenu1->Classe1, challenge_->entry());
    window_->PopupMenu1->insertAction(window_->PopupMenu1->Imprimer1, challenge_->boardEntry());
    QObject::connect(window_->PopupMenu1, &QMenu::aboutToShow, challenge_.get(), &Challenge::refreshBoardEntry);
    // The design's questions need nothing more; another kind chosen in an earlier run is set now.
    quiz::QuestionKind kind = choices::questionKind();
    if (kind == quiz::QuestionKind::Flags && !flagdrawings::available())
        kind = quiz::QuestionKind::Countries; // the flags are gone: the countries, as by default
    if (kind != quiz::QuestionKind::Countries)
        session_->setQuestionKind(kind);
    if (const quiz::AnswerWay way = choices::answerWay(); way != quiz::AnswerWay::Click)
        session_->setAnswerWay(way);
    about_ = std::make_unique<TForm2>(window_.get()); // belongs to the main window: compositors keep it over it
    if (pictures == TForm1::Pictures::Now)
        window_->showPictures();
}

Quelmar::~Quelmar() = default;
