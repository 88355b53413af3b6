// SPDX-License-Identifier: GPL-3.0-or-later
// The game session: the one game of the run, which the window plays and every feature follows.
//
//   GameSession session(board, edition, region);  // board: what shows the game (the main window)
//   session.prepare();                            // once the board exists: texts, greyed dots
//
// What the player and the menus do; each does nothing where the game has no move for it:
//   start()               the start button: a game over the region chosen (all of Africa by default)
//   answer(country)       a click on a country's dot
//   answerNamed(right)    an answer written or chosen among names, right or not
//   pass(), show()        "Je passe", "Voir"
//   practise()            the countries the last finished game did not see answered right
//   review(countries)     a game over these countries, as a review
//   chooseEdition(e), chooseRegion(r), chooseQuestionKind(k), chooseAnswerWay(w)
//                         the board back to its first look, and the choice saved in the settings;
//                         setEdition(e), setRegion(r), setQuestionKind(k) and setAnswerWay(w)
//                         do the same for this run only
//   setLanguage(l)        the board told again what it shows in language l; the game stays as it is
//
// What happens, told once the move is over and the board shows it; connect any number:
//   gameStarted(edition, kind, countries)   countries in number order, as the game plays them
//   questionPut(country)                    asked now (or the next one "Voir" shows)
//   answered(country, outcome, thinkMs)     thinkMs: since the question was put
//   gameEnded()                             the game's last country is handled
//   phaseChanged(phase)                     only when it changes
//   editionChosen(edition), regionChosen(region), questionKindChosen(kind), answerWayChosen(way)
//   languageChanged(language)               once the board speaks it
//   moved(phase)                            after every action above, whether or not it changed anything
//
// Read: quiz() (the rules' phase, state and lists, read-only), edition(), region(), phase(),
// questionKind(), answerWay(), language().
#pragma once

#include "game.h"
#include "quiz.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <vector>

class GameSession : public QObject {
    Q_OBJECT
public:
    GameSession(quiz::Board &board, quiz::Edition edition, quiz::Region region, QObject *parent = nullptr);
    ~GameSession() override;

    void prepare();

    const quiz::Quiz &quiz() const { return quiz_; }
    quiz::Edition edition() const { return quiz_.edition(); }
    quiz::Region region() const { return quiz_.region(); }
    quiz::Phase phase() const { return quiz_.phase(); }
    quiz::QuestionKind questionKind() const { return quiz_.questionKind(); }
    quiz::AnswerWay answerWay() const { return answerWay_; }
    quiz::Language language() const { return quiz_.language(); }

    void start();
    void answer(int country);
    void answerNamed(bool right);
    void pass();
    void show();
    void practise();
    void review(const std::vector<int> &countries);

    void chooseEdition(quiz::Edition edition);
    void setEdition(quiz::Edition edition);
    void chooseRegion(quiz::Region region);
    void setRegion(quiz::Region region);
    void chooseQuestionKind(quiz::QuestionKind kind);
    void setQuestionKind(quiz::QuestionKind kind);
    void chooseAnswerWay(quiz::AnswerWay way);
    void setAnswerWay(quiz::AnswerWay way);
    void setLanguage(quiz::Language language);

    // Where each new order's seed comes from; the clock unless a test replays a game.
    void setSeedSource(std::function<std::uint64_t()> source) { quiz_.setSeedSource(std::move(source)); }

signals:
    void gameStarted(quiz::Edition edition, quiz::GameKind kind, const std::vector<int> &countries);
    void questionPut(int country);
    void answered(int country, quiz::Outcome outcome, qint64 thinkMs);
    void gameEnded();
    void phaseChanged(quiz::Phase phase);
    void editionChosen(quiz::Edition edition);
    void regionChosen(quiz::Region region);
    void questionKindChosen(quiz::QuestionKind kind);
    void answerWayChosen(quiz::AnswerWay way);
    void languageChanged(quiz::Language language);
    void moved(quiz::Phase phase);

private:
    // The rules tell their course in the middle of a move; it is told on once the move is over.
    class Relay : public quiz::GameListener {
    public:
        explicit Relay(GameSession &session) : session_(session) {}
        void gameStarted(quiz::Edition edition, quiz::GameKind kind, const std::vector<int> &countries) override;
        void questionPut(int country) override;
        void answered(int country, quiz::Outcome outcome) override;
        void gameEnded() override;

    private:
        GameSession &session_;
    };

    template <typename Move> void play(Move move);

    Relay relay_{*this};
    quiz::Quiz quiz_;
    std::vector<std::function<void()>> told_; // what the move told, in order
    QElapsedTimer sinceQuestion_;
    quiz::Phase phase_ = quiz::Phase::NotStarted; // as last told
    quiz::AnswerWay answerWay_ = quiz::AnswerWay::Click;
};
