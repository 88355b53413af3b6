// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesession.h"

#include "choices.h"

GameSession::GameSession(quiz::Board &board, quiz::Edition edition, quiz::Region region, QObject *parent)
    : QObject(parent), quiz_(board, edition, region)
{
    setObjectName(QStringLiteral("GameSession"));
    quiz_.setListener(&relay_);
}

GameSession::~GameSession()
{
    quiz_.setListener(nullptr);
}

void GameSession::prepare()
{
    quiz_.FormCreate();
}

// A move runs to its end before anyone hears of it, so that every listener finds the board and
// the rules as the move left them; a listener that plays a move of its own is heard after it.
template <typename Move> void GameSession::play(Move move)
{
    move();
    std::vector<std::function<void()>> told;
    told.swap(told_);
    for (const auto &tell : told)
        tell();
    if (const quiz::Phase now = quiz_.phase(); now != phase_) {
        phase_ = now;
        emit phaseChanged(now);
    }
    emit moved(quiz_.phase());
}

void GameSession::start()
{
    play([this] { quiz_.re_commencerClick(); });
}

void GameSession::answer(int country)
{
    play([this, country] { quiz_.spMouseUp(country); });
}

void GameSession::answerNamed(bool right)
{
    play([this, right] { quiz_.answer(right); });
}

void GameSession::pass()
{
    play([this] { quiz_.boutonPasseClick(); });
}

void GameSession::show()
{
    play([this] { quiz_.boutonVoirClick(); });
}

void GameSession::practise()
{
    play([this] { quiz_.startPractice(); });
}

void GameSession::review(const std::vector<int> &countries)
{
    play([this, &countries] { quiz_.startReview(countries); });
}

void GameSession::setEdition(quiz::Edition edition)
{
    if (edition == quiz_.edition())
        return; // nothing changes
    play([this, edition] {
        quiz_.useEdition(edition);
        told_.push_back([this, edition] { emit editionChosen(edition); });
    });
}

void GameSession::chooseEdition(quiz::Edition edition)
{
    if (edition == quiz_.edition())
        return; // nothing changes, nothing is written
    setEdition(edition);
    choices::setEdition(edition); // a file that cannot be written loses only the remembering
}

void GameSession::setRegion(quiz::Region region)
{
    if (region == quiz_.region())
        return; // nothing changes
    play([this, region] {
        quiz_.useRegion(region);
        told_.push_back([this, region] { emit regionChosen(region); });
    });
}

void GameSession::chooseRegion(quiz::Region region)
{
    if (region == quiz_.region())
        return; // nothing changes, nothing is written
    setRegion(region);
    choices::setRegion(region); // a file that cannot be written loses only the remembering
}

void GameSession::setQuestionKind(quiz::QuestionKind kind)
{
    if (kind == quiz_.questionKind())
        return; // nothing changes
    play([this, kind] {
        quiz_.useQuestionKind(kind);
        told_.push_back([this, kind] { emit questionKindChosen(kind); });
    });
}

void GameSession::chooseQuestionKind(quiz::QuestionKind kind)
{
    if (kind == quiz_.questionKind())
        return; // nothing changes, nothing is written
    setQuestionKind(kind);
    choices::setQuestionKind(kind); // a file that cannot be written loses only the remembering
}

// A game is played one way from start to end: another way puts the board back to its first look.
void GameSession::setAnswerWay(quiz::AnswerWay way)
{
    if (way == answerWay_)
        return; // nothing changes
    play([this, way] {
        answerWay_ = way;
        quiz_.useQuestionKind(quiz_.questionKind()); // the first look, the kind as it is
        told_.push_back([this, way] { emit answerWayChosen(way); });
    });
}

void GameSession::chooseAnswerWay(quiz::AnswerWay way)
{
    if (way == answerWay_)
        return; // nothing changes, nothing is written
    setAnswerWay(way);
    choices::setAnswerWay(way); // a file that cannot be written loses only the remembering
}

// Not a move of the game: its phase, order and counts stay, and nothing is saved.
void GameSession::setLanguage(quiz::Language language)
{
    if (language == quiz_.language())
        return;
    quiz_.useLanguage(language);
    emit languageChanged(language);
}

// --- what the rules tell ------------------------------------------------------

void GameSession::Relay::gameStarted(quiz::Edition edition, quiz::GameKind kind, const std::vector<int> &countries)
{
    session_.told_.push_back([s = &session_, edition, kind, countries] { emit s->gameStarted(edition, kind, countries); });
}

void GameSession::Relay::questionPut(int country)
{
    session_.sinceQuestion_.start();
    session_.told_.push_back([s = &session_, country] { emit s->questionPut(country); });
}

void GameSession::Relay::answered(int country, quiz::Outcome outcome)
{
    const qint64 thinking = session_.sinceQuestion_.isValid() ? session_.sinceQuestion_.elapsed() : 0;
    session_.told_.push_back([s = &session_, country, outcome, thinking] { emit s->answered(country, outcome, thinking); });
}

void GameSession::Relay::gameEnded()
{
    session_.told_.push_back([s = &session_] { emit s->gameEnded(); });
}
