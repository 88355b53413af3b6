// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"
#include "languages.h"

#include "TNotice.h"
#include "flags.h"
#include "gamesession.h"
#include "quiz.h"

#include <QTimer>

#include <algorithm>

namespace {
// Long enough for a screen reader to work through the events of every dot of the board.
constexpr int kAfterFloodMs = 700;
} // namespace

// Gathers what the session's signals tell of one move, then says it in one notice. answered()
// words the result at once, while questionPut() and gameEnded() only note what happened; all three
// arm the timer. flush() then words the question and the end from the game's state at that moment,
// and clears what it has said. score() is built afresh from the game and does not touch what is
// waiting.
Announcer::Announcer(const GameSession &session, QWidget *board)
    : game_(session.quiz()), notice_(new TNotice(board)), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    // A zero wait fires once control is back in the event loop, after the signals a move emits in
    // a row.
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &Announcer::flush);
    connect(&session, &GameSession::gameStarted, this, &Announcer::gameStarted);
    connect(&session, &GameSession::questionPut, this, &Announcer::questionPut);
    connect(&session, &GameSession::answered, this, &Announcer::answered);
    connect(&session, &GameSession::gameEnded, this, &Announcer::gameEnded);
}

QString Announcer::place(QPoint p, const QRect &extent)
{
    // Gives 0, 1 or 2 for the third that holds v: from 100 over a length of 300, 250 gives 150 * 3
    // / 300 = 1. A point outside the extent counts in the nearest third, and an extent without
    // length gives the middle instead of a division by zero.
    auto third = [](int v, int from, int length) {
        if (length <= 0)
            return 1;
        return std::clamp((v - from) * 3 / length, 0, 2);
    };
    const int col = third(p.x(), extent.left(), extent.width());
    const int row = third(p.y(), extent.top(), extent.height());
    static const char *const names[3][3] = {{QT_TR_NOOP("nord-ouest"), QT_TR_NOOP("nord"), QT_TR_NOOP("nord-est")},
                                            {QT_TR_NOOP("ouest"), QT_TR_NOOP("centre"), QT_TR_NOOP("est")},
                                            {QT_TR_NOOP("sud-ouest"), QT_TR_NOOP("sud"), QT_TR_NOOP("sud-est")}};
    return tr(names[row][col]);
}

// "le Niger ?" becomes "le Niger".
// The question as a screen reader says it: a flag's question with the flag described.
QString Announcer::spokenQuestion(int country) const
{
    // These words replace the whole line, the flag's description included.
    if (questionWords_)
        return questionWords_(country);
    QString line = QString::fromUtf8(game_.questionLine(country));
    if (game_.questionKind() == quiz::QuestionKind::Flags)
        line += tr(" Drapeau : %1.").arg(QString::fromUtf8(quiz::flagDescription(country, game_.language())));
    return line;
}

// What an answer names: the capital asked, or the country (a flag's question names none).
QString Announcer::countryText(int country) const
{
    QString text = game_.questionKind() == quiz::QuestionKind::Flags
                       ? (game_.language() == quiz::Language::French
                              ? QString::fromUtf8(quiz::country(country, game_.edition()).question)
                              : languages::countryName(country, game_.edition(), game_.language()))
                       : QString::fromUtf8(game_.state().pays.at(std::size_t(country)));
    // Chopping the question mark leaves the space before it, which trimmed() removes.
    if (text.endsWith(QLatin1Char('?')))
        text.chop(1);
    return text.trimmed();
}

QString Announcer::over() const
{
    return QString::fromUtf8(quiz::phrases(game_.language()).over);
}

QString Announcer::counters() const
{
    return tr("Nombre d'erreurs : %1. Nombre de bonnes réponses : %2.")
        .arg(game_.state().nbr_erreurs)
        .arg(game_.state().nbr_reussites);
}

QString Announcer::score() const
{
    QString all = plainScore();
    // The move's words come before the score key's own; a function that is unset or returns
    // nothing adds no stray space.
    for (const auto *words : {&moveWords_, &scoreWords_})
        if (const QString more = *words ? (*words)() : QString(); !more.isEmpty())
            all += QLatin1Char(' ') + more;
    return all;
}

QString Announcer::plainScore() const
{
    const quiz::State &s = game_.state();
    switch (game_.phase()) {
    case quiz::Phase::NotStarted:
        return tr("Pas de partie en cours.");
    case quiz::Phase::Asking:
        return spokenQuestion(s.ordre.at(std::size_t(s.rang))) + QLatin1Char(' ') + counters();
    case quiz::Phase::Showing:
        // Between two questions, the country at rang is the one to come, so it is named as the
        // next instead of asked.
        return tr("Suivant : %1.").arg(countryText(s.ordre.at(std::size_t(s.rang)))) + QLatin1Char(' ') + counters();
    case quiz::Phase::Finished:
        break;
    }
    return over() + QLatin1Char(' ') + counters();
}

void Announcer::gameStarted()
{
    // Drops what was still unsaid of an earlier game, so that it is not heard in the new one.
    result_.clear();
    question_ = 0;
    ended_ = false;
}

void Announcer::questionPut(int country)
{
    // Zero stands for no question waiting; a second question before the flush replaces the first.
    question_ = country;
    later();
}

void Announcer::noteAnswer(const QString &before, const QString &after)
{
    // Kept until the next answered(), which uses or drops them, so this must be called before that
    // signal arrives.
    before_ = before;
    after_ = after;
}

void Announcer::answered(int country, quiz::Outcome outcome)
{
    switch (outcome) {
    case quiz::Outcome::Right:
        result_ = tr("Bonne réponse.");
        break;
    case quiz::Outcome::Wrong:
        // A capital is one city, whatever the number of its country's name.
        result_ = (quiz::Quiz::plural(country) && game_.questionKind() != quiz::QuestionKind::Capitals
                       ? tr("Non : c'étaient %1.")
                       : tr("Non : c'était %1."))
                      .arg(countryText(country));
        break;
    case quiz::Outcome::Passed:
        result_.clear(); // the next question says enough
        before_.clear();
        after_.clear();
        break;
    case quiz::Outcome::Shown:
        result_ = tr("Voici %1.").arg(countryText(country));
        break;
    }
    // Both notes need a result to stand around: "A" and "B" noted before a right answer give "A
    // Bonne réponse. B". A pass has no result and loses them.
    if (!result_.isEmpty()) {
        if (!before_.isEmpty())
            result_.prepend(before_ + QLatin1Char(' '));
        if (!after_.isEmpty())
            result_ += QLatin1Char(' ') + after_;
    }
    before_.clear();
    after_.clear();
    later();
}

void Announcer::gameEnded()
{
    ended_ = true;
    later();
}

void Announcer::scoreRequested()
{
    flush(); // what the last move said first, if it is still waiting
    notice_->say(score());
}

// A move tells its result, its next question and the end one by one: they are said together
// once the move is complete, when the board shows them all.
void Announcer::later()
{
    // A wait already running is not restarted, so later parts of the same move join the
    // announcement that is due.
    if (!timer_->isActive())
        timer_->start();
}

void Announcer::menuOpened()
{
    notice_->say(tr("Menu"));
}

void Announcer::boardChanging()
{
    // The longer wait holds for the next announcement, whether it is already due or not. One that
    // is due starts its wait again, to get the full 700 ms from this change.
    timer_->setInterval(kAfterFloodMs);
    if (timer_->isActive())
        timer_->start();
}

void Announcer::flush()
{
    // scoreRequested() also calls this ahead of the timer, so the pending shot is cancelled. Back
    // at zero, the long wait serves one announcement only.
    timer_->stop();
    timer_->setInterval(0);
    QStringList parts;
    if (!result_.isEmpty())
        parts << result_;
    // Asked only when there is news, otherwise a score request with nothing waiting would say
    // these words here and again in score().
    const QString more = moveWords_ && (!result_.isEmpty() || question_ || ended_) ? moveWords_() : QString();
    if (!more.isEmpty() && !ended_)
        parts << more;
    // The phase decides the wording at this moment: a country to come is named, a country being
    // asked gets its question, and in any other phase it is left out.
    if (question_) {
        if (game_.phase() == quiz::Phase::Showing)
            parts << tr("Suivant : %1.").arg(countryText(question_));
        else if (game_.phase() == quiz::Phase::Asking)
            parts << spokenQuestion(question_);
    }
    if (ended_)
        parts << over() << counters();
    // At the end the order changes: result, game over, counters, then the move's words; during a
    // game they stand between the result and the question.
    if (!more.isEmpty() && ended_)
        parts << more;
    result_.clear();
    question_ = 0;
    ended_ = false;
    if (!parts.isEmpty())
        notice_->say(parts.join(QLatin1Char(' ')));
}
