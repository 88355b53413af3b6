// SPDX-License-Identifier: GPL-3.0-or-later
// A game of the rules alone over a board that records what it is told, played by little
// scripts of steps, with the rules' invariants checked against the board after each one.
#pragma once

#include "quiz.h"
#include "recordingboard.h"
#include "script.h"

#include <QTest>

#include <set>

namespace harness {

struct Game {
    RecordingBoard board;
    quiz::Quiz quiz;
    std::uint64_t seed = 1;

    explicit Game(quiz::Edition edition = quiz::Edition::Africa1993)
        : board(quiz::editionCountries(edition)), quiz(board, edition)
    {
        quiz.setSeedSource([this] { return seed++; });
        quiz.FormCreate();
    }

    int asked() const
    {
        const int r = quiz.state().rang;
        return r >= 1 && r <= quiz.gameLength() ? quiz.state().ordre[std::size_t(r)] : 0;
    }
    int dotOf(bool white) const
    {
        for (const auto &[n, colour] : board.dots)
            if (n != asked() && colour != quiz::kGrey && (colour == quiz::kWhite) == white)
                return n;
        return 0;
    }

    // Words: start, right, wrong, settled, pass, show, dot (dot 1); "pass*52" repeats.
    void run(const QString &script)
    {
        for (const QString &s : scriptSteps(script)) {
            if (s == QLatin1String("start"))
                quiz.re_commencerClick();
            else if (s == QLatin1String("pass"))
                quiz.boutonPasseClick();
            else if (s == QLatin1String("show"))
                quiz.boutonVoirClick();
            else if (s == QLatin1String("right"))
                quiz.spMouseUp(asked());
            else if (s == QLatin1String("wrong"))
                quiz.spMouseUp(dotOf(true));
            else if (s == QLatin1String("settled"))
                quiz.spMouseUp(dotOf(false));
            else if (s == QLatin1String("dot"))
                quiz.spMouseUp(1);
            else if (s == QLatin1String("practice"))
                quiz.startPractice();
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + s));
            const QString b = broken();
            QVERIFY2(b.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(s, b)));
        }
    }

    // The invariants of the rules, against what the board was told.
    QString broken() const
    {
        if (board.dotsOf(quiz::kLime) != quiz.state().nbr_reussites)
            return QStringLiteral("lime dots != nbr_reussites");
        if (board.dotsOf(quiz::kRed) != quiz.state().nbr_erreurs)
            return QStringLiteral("red dots != nbr_erreurs");
        for (const auto &[n, colour] : board.dots) {
            if (quiz.couleur(n) != colour)
                return QStringLiteral("the rules hold another colour for dot %1").arg(n);
            // Grey exactly outside the game's region.
            const bool in = quiz.gameRegion() == quiz::Region::All || quiz::regionOf(n) == quiz.gameRegion();
            if (board.inGame.at(n) != in || (colour == quiz::kGrey) == in || quiz.inGame(n) != in)
                return QStringLiteral("dot %1 in the game %2, grey %3").arg(n).arg(board.inGame.at(n)).arg(colour == quiz::kGrey);
        }
        if (quiz.phase() == quiz::Phase::NotStarted)
            return board.shownNames() == int(board.names.size()) ? QString() : QStringLiteral("a name hidden before any game");
        std::set<int> seen(quiz.state().ordre.begin() + 1, quiz.state().ordre.end());
        const auto &list = quiz.gameCountries();
        if (seen != std::set<int>(list.begin(), list.end()) || quiz.state().ordre.size() != list.size() + 1)
            return QStringLiteral("ordre is not a permutation of the game's countries");
        for (const auto &[n, shown] : board.names)
            if (shown != (board.dots.at(n) == quiz::kRed) || quiz.state().noms_montres[std::size_t(n)] != shown)
                return QStringLiteral("name %1 shown != dot red").arg(n);
        if (board.scoreShown && (board.errors != quiz.state().nbr_erreurs || board.rights != quiz.state().nbr_reussites))
            return QStringLiteral("counters show other numbers than the rules hold");
        return {};
    }
};

} // namespace harness
