// SPDX-License-Identifier: GPL-3.0-or-later
// How the player answers the question put: on the country's dot (the board as it is), by
// writing the name of what the map marks, or by choosing it among four names. One answerer a
// way; the board hands its parts to the answerer of the way chosen, made by makeAnswerer().
#pragma once

#include "game.h"
#include "quiz.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class Announcer;
class Asker;
class GameSession;
class QWidget;
class TLabel;
class TShape;

// The parts of the board an answerer may change.
struct AnswerParts {
    QWidget *board = nullptr;           // the window; what an answerer draws is made its child
    QWidget *map = nullptr;             // the map's picture, under the dots
    TLabel *question = nullptr;         // the question line
    std::function<TShape *(int)> dot;   // country n's dot
    GameSession *session = nullptr;
    Announcer *announcer = nullptr;
    std::function<Asker *()> asker;     // the asker of the kind asked now
};

class Answerer : public QObject {
    Q_OBJECT
public:
    ~Answerer() override;

    // Whether a click (or Enter, with the keyboard's answers) on a dot answers the question.
    virtual bool dotsAnswer() const { return true; }
    // The height the answerer adds under the map for its own controls; 0 for none.
    virtual int bandHeight() const { return 0; }
    // It takes the board, or another way takes it from it.
    virtual void take() {}
    virtual void leave() {}
    // A question is put on country n, or the game moved (to a phase where none waits).
    virtual void questionPut(int) {}
    virtual void moved(quiz::Phase) {}
    // The board is back to its first look (another edition, region or kind).
    virtual void reset() {}
    virtual void retranslate() {}
    // "Proposer les noms": whether names are offered to the writer.
    virtual void setSuggesting(bool) {}

protected:
    explicit Answerer(AnswerParts parts) : parts_(std::move(parts)) {}
    const AnswerParts &parts() const { return parts_; }

private:
    AnswerParts parts_;
};

std::unique_ptr<Answerer> makeAnswerer(quiz::AnswerWay way, const AnswerParts &parts);
