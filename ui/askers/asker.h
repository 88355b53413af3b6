// SPDX-License-Identifier: GPL-3.0-or-later
// What each kind of question does to the board beyond the rules' own texts: how the names on the
// map read (the countries or their capitals) and what else it draws (the capitals' marks, the
// flag). One asker a kind; the board hands its parts to the asker of the kind asked, and a new
// kind is a new asker here, made by makeAsker().
#pragma once

#include "countries.h"
#include "game.h"
#include "names.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TLabel;

// The parts of the board an asker may change.
struct BoardParts {
    QWidget *board = nullptr;           // the window; what an asker draws is made its child
    TLabel *question = nullptr;         // the question line
    QWidget *topmost = nullptr;         // what stays over everything an asker draws
    std::function<TLabel *(int)> name;  // country n's name on the map
};

class Asker {
public:
    virtual ~Asker();
    Asker(const Asker &) = delete;
    Asker &operator=(const Asker &) = delete;

    // Whether the names the board was built with, the countries' French ones, already read as
    // this kind's in this language: then nothing is renamed or moved.
    virtual bool namesAsBuilt(quiz::Language language) const = 0;
    // Each country of the edition named this kind's way, at its place.
    virtual void showNames(quiz::Edition edition, quiz::Language language) = 0;
    // The board shows or hides country n's name.
    virtual void nameShown(int country, bool shown);
    // A question is put on country n.
    virtual void questionPut(int country);
    // The board is back to its first look (another region, edition or kind): no question shows.
    virtual void reset();
    // Another kind takes the board: what this one drew goes.
    virtual void leave();
    // The language shown changed.
    virtual void retranslate();
    // When the player names what the map shows: the question line that asks for it, and
    // whether the map marks the country asked (a flag shows instead).
    virtual QString namingQuestion() const;
    virtual bool marksCountry() const { return true; }

protected:
    explicit Asker(BoardParts parts) : parts_(std::move(parts)) {}
    const BoardParts &parts() const { return parts_; }

private:
    BoardParts parts_;
};

// The asker of a kind of question.
std::unique_ptr<Asker> makeAsker(quiz::QuestionKind kind, const BoardParts &parts);
