// SPDX-License-Identifier: GPL-3.0-or-later
#include "printdesk.h"

#include "gamesession.h"
#include "learning.h"
#include "maps.h"
#include "printwindow.h"
#include "secondarywindow.h"

#include <QComboBox>

// Opens the print window and keeps one at a time. A window still open is only brought to the
// front, while a closed one is replaced by a new one that starts from the session's edition,
// region and kind of question. The countries to revise are not copied in: callbacks read them from
// the learning record and the session each time they are called.
PrintDesk::PrintDesk(GameSession &session, Learning &learning, QWidget *owner)
    : session_(session), learning_(learning), owner_(owner)
{
    setObjectName(QStringLiteral("PrintDesk"));
}

PrintDesk::~PrintDesk() = default;

void PrintDesk::showPrint()
{
    if (!window_ || window_->isHidden()) {
        PaperInputs inputs{session_.edition(), session_.region(),
                           session_.questionKind() == quiz::QuestionKind::Capitals ? paper::Questions::Capitals
                                                                                   : paper::Questions::Countries,
                           // Those "Réviser" counts: the session's kind of question, answered its way.
                           [this](quiz::Edition e) {
                               return learning_.record().due(e, Learning::clock()(), session_.questionKind(), session_.answerWay());
                           },
                           [this] { return session_.quiz().missed(); }, [](quiz::Edition e) { return maps::pictures(e); }};
        // Destroying the old window also ends its gameEnded connection, so connections do not pile
        // up from one opening to the next.
        window_.reset(); // the one closed, with its choices
        window_ = std::make_unique<PrintWindow>(std::move(inputs));
        PrintWindow *w = window_.get();
        // The window is the connection's context, so the captured pointer is not used once it is
        // destroyed. A hidden window is left as it is, since the next opening replaces it.
        connect(&session_, &GameSession::gameEnded, w, [w] {
            if (w->isVisible())
                w->refresh();
        });
    }
    secondarywindow::showInFront(window_.get(), owner_);
    window_->sheet->setFocus();
}
