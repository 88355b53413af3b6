// SPDX-License-Identifier: GPL-3.0-or-later
#include "recallanswerer.h"

#include "TLabel.h"
#include "TShape.h"
#include "announcer.h"
#include "asker.h"
#include "boardgeometry.h"
#include "colours.h"
#include "countrymark.h"
#include "flags.h"
#include "fonts.h"
#include "gamesession.h"
#include "recall.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

constexpr int kBandHeight = 64;

} // namespace

// Runs a naming question from its display to its answer. The window calls take before any
// question; questionPut then records the country, shows the question and has the subclass open its
// controls through ask. The subclass hands its verdict to answer, which passes it to the session,
// and moved or reset closes the question. asked_ is the shared state: 0 means that no question
// waits, and answers are then ignored.
RecallAnswerer::RecallAnswerer(AnswerParts parts) : Answerer(std::move(parts))
{
    band_ = new QWidget(this->parts().board);
    band_->setObjectName(QStringLiteral("reponse"));
    // Starts just below the window's usual height, so it is in view only once
    // TForm1::showAnswerWay has added bandHeight to the window.
    band_->setGeometry(0, boardgeometry::kWindowSize.height(), boardgeometry::kWindowSize.width(), kBandHeight);
    band_->hide();
    feedback_ = new TLabel(band_, QStringLiteral("reponse_note"), {5, 44}, QString(), fonts::sansSerif(11, true),
                           colours::blue);
    band_->installEventFilter(this);
}

bool RecallAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == band_ && event->type() == QEvent::LayoutDirectionChange) {
        place(feedback_, QRect(QPoint(5, 44), feedback_->size()));
        retranslateControls(); // each control at its place for the direction
    }
    return Answerer::eventFilter(watched, event);
}

int RecallAnswerer::bandHeight() const
{
    return kBandHeight;
}

void RecallAnswerer::take()
{
    // Made at the first take, hence the null checks in moved and reset; showQuestion has none and
    // relies on take having run.
    if (!mark_)
        mark_ = new CountryMark(parts().map);
    band_->show();
    // The function holds this object, and leave withdraws it when another way takes the board.
    parts().announcer->setQuestionWords([this](int country) { return spokenQuestion(country); });
}

void RecallAnswerer::leave()
{
    reset();
    band_->hide();
    // The question line's description as the kind's asker keeps it (a flag's, or none).
    parts().question->setAccessibleDescription(QString());
    // Comes after the clearing, so that a flag's description is put back and not wiped.
    parts().asker()->retranslate();
    parts().announcer->setQuestionWords({});
}

void RecallAnswerer::questionPut(int country)
{
    const GameSession &session = *parts().session;
    if (session.phase() != quiz::Phase::Asking) {
        // "Voir" shows the countries one by one: nothing to name.
        moved(session.phase());
        return;
    }
    asked_ = country; // the last answer's note stays until the next answer
    showQuestion();
    ask(country);
}

void RecallAnswerer::moved(quiz::Phase phase)
{
    // With no question waiting there is nothing to close, so stopAsking is not called again.
    if (phase == quiz::Phase::Asking || !asked_)
        return;
    asked_ = 0;
    if (mark_)
        mark_->mark(0, parts().session->edition(), {});
    stopAsking();
}

// Unlike moved, it also wipes the note of the last answer and calls stopAsking even when no
// question waits.
void RecallAnswerer::reset()
{
    asked_ = 0;
    if (mark_)
        mark_->mark(0, parts().session->edition(), {});
    feedback_->setCaption(QString());
    stopAsking();
}

void RecallAnswerer::place(QWidget *control, const QRect &r) const
{
    const int width = band_->width();
    // Right to left, the gap on the left becomes the gap on the right: in a band 600 wide, a
    // control at x = 5, 330 wide, goes to 600 - 5 - 330 = 265.
    control->setGeometry(band_->isRightToLeft() ? QRect(width - r.x() - r.width(), r.y(), r.width(), r.height()) : r);
}

void RecallAnswerer::retranslate()
{
    place(feedback_, QRect(QPoint(5, 44), feedback_->size()));
    retranslateControls();
    if (asked_)
        showQuestion();
}

void RecallAnswerer::showQuestion()
{
    const Asker *asker = parts().asker();
    parts().question->setCaption(asker->namingQuestion());
    if (asker->marksCountry()) {
        const TShape *dot = parts().dot(asked_);
        // The dot's geometry is in the board's coordinates, and the mark wants the map's.
        const QPoint centre = dot->geometry().center() - parts().map->pos();
        mark_->mark(asked_, parts().session->edition(), centre);
        parts().question->setAccessibleDescription(spokenQuestion(asked_));
    } else {
        // Takes off a mark left by another kind of question. The description is not touched, as
        // the asker, told of the question first, has already put the flag's there.
        mark_->mark(0, parts().session->edition(), {});
    }
}

QString RecallAnswerer::spokenQuestion(int country) const
{
    const GameSession &session = *parts().session;
    const Asker *asker = parts().asker();
    QString line = asker->namingQuestion();
    if (asker->marksCountry())
        line += QLatin1Char(' ') + QString::fromStdString(quiz::recall::describe(country, session.edition(), session.language()));
    else
        line += QCoreApplication::translate("Announcer", " Drapeau : %1.")
                    .arg(QString::fromUtf8(quiz::flagDescription(country, session.language())));
    if (const QString controls = spokenControls(); !controls.isEmpty())
        line += QLatin1Char(' ') + controls;
    return line;
}

void RecallAnswerer::answer(bool right, const QString &given, const QString &shown)
{
    if (!asked_)
        return;
    feedback_->setCaption(shown);
    place(feedback_, QRect(QPoint(5, 44), feedback_->size())); // its width is its text's
    // The full stop is added only to a text, so an empty note stays empty and is not a lone ".".
    parts().announcer->noteAnswer(given, shown.isEmpty() ? shown : shown + QLatin1Char('.'));
    // Comes last, with the note and the spoken words already in place, because the session's
    // progress comes back here through moved and questionPut.
    parts().session->answerNamed(right);
}
