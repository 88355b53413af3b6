// SPDX-License-Identifier: GPL-3.0-or-later
#include "wholeclass.h"

#include "gamesession.h"
#include "wholeclasswindow.h"

#include <QWidget>

WholeClass::WholeClass(GameSession &session, QWidget *board) : session_(session), board_(board)
{
    setObjectName(QStringLiteral("ToutelaClasse"));
}

WholeClass::~WholeClass() = default;

bool WholeClass::isOpen() const
{
    return window_ && window_->isVisible();
}

// The board steps aside while the class plays: what a screen reader hears comes from the
// class's window alone, and the board is shown again exactly as it stood.
void WholeClass::open()
{
    if (isOpen()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    // The class answers at the board's dots: a way of naming chosen gives way to the click for
    // this run (its choice stays remembered), so that the record says how each answer came.
    if (session_.answerWay() != quiz::AnswerWay::Click)
        session_.setAnswerWay(quiz::AnswerWay::Click);
    if (!window_) {
        window_ = std::make_unique<WholeClassWindow>(session_);
        connect(window_.get(), &WholeClassWindow::leaving, this, &WholeClass::leave);
    }
    boardFocus_ = board_->focusWidget();
    QScreen *screen = board_->screen();
    window_->showOn(screen);
    board_->hide();
}

void WholeClass::leave()
{
    if (!isOpen())
        return;
    // The board first: with no window shown, the program would end.
    board_->show();
    window_->hide();
    board_->raise();
    board_->activateWindow();
    if (boardFocus_ && boardFocus_->window() == board_ && boardFocus_->isVisible() && boardFocus_->isEnabled())
        boardFocus_->setFocus(Qt::OtherFocusReason);
}
