// SPDX-License-Identifier: GPL-3.0-or-later
// The program's parts, made and wired in one place: the main window (the board) first, the game
// session it shows, the record and the features that follow the session (learning, the class,
// the print desk, what a screen reader hears), then the About window. main() makes one; each
// test makes its own.
#pragma once

#include "Unit1.h"

#include <memory>

class Announcer;
class Challenge;
class Classroom;
class GameSession;
class Learning;
class PrintDesk;
class TForm2;
class WholeClass;
namespace record {
class Record;
}

class Quelmar {
public:
    explicit Quelmar(TForm1::Pictures pictures = TForm1::Pictures::Now);
    ~Quelmar();
    Quelmar(const Quelmar &) = delete;
    Quelmar &operator=(const Quelmar &) = delete;

    TForm1 &window() { return *window_; }
    TForm2 &about() { return *about_; }
    GameSession &session() { return *session_; }
    record::Record &record() { return *record_; }
    Learning &learning() { return *learning_; }
    Classroom &classroom() { return *classroom_; }
    PrintDesk &printDesk() { return *printDesk_; }
    Announcer &announcer() { return *announcer_; }
    WholeClass &wholeClass() { return *wholeClass_; }
    Challenge &challenge() { return *challenge_; }

private:
    // Destroyed in the reverse order: those who listen to the session go before it, and the
    // window it shows the game on goes last.
    std::unique_ptr<TForm1> window_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<record::Record> record_;
    std::unique_ptr<Learning> learning_;
    std::unique_ptr<Classroom> classroom_;
    std::unique_ptr<PrintDesk> printDesk_;
    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<WholeClass> wholeClass_;
    std::unique_ptr<Challenge> challenge_;
    std::unique_ptr<TForm2> about_;
};
