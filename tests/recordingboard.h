// SPDX-License-Identifier: GPL-3.0-or-later
// A board that records what the rules tell it, in place of a window.
#pragma once

#include "board.h"

#include <map>
#include <string>
#include <vector>

namespace harness {

// Holds what a window would show, starting from the window's first look.
struct RecordingBoard : quiz::Board {
    std::map<int, quiz::Rgb> dots;
    std::map<int, bool> names;
    std::map<int, bool> inGame;
    bool dotsOn = true;
    std::string question = "Quelmar", country, gameCount = "essai n°", start = "&Commencer";
    bool questionShown = false, countryShown = false, scoreShown = false, passOn = false, showOn = false;
    bool practice = false;
    std::int32_t errors = 0, rights = 0;
    long told = 0;

    explicit RecordingBoard(const std::vector<int> &countries)
    {
        for (int n : countries) {
            dots[n] = quiz::kWhite;
            names[n] = true;
            inGame[n] = true;
        }
    }
    void setDotColour(int n, quiz::Rgb c) override { ++told; dots.at(n) = c; }
    void setNameShown(int n, bool s) override { ++told; names.at(n) = s; }
    void setDotsEnabled(bool e) override { ++told; dotsOn = e; }
    void setDotInGame(int n, bool in) override { ++told; inGame.at(n) = in; }
    void setQuestionLine(std::string_view t) override { ++told; question = t; }
    void setQuestionShown(bool s) override { ++told; questionShown = s; }
    void setCountryText(std::string_view t) override { ++told; country = t; }
    void setCountryShown(bool s) override { ++told; countryShown = s; }
    void setErrorCount(std::int32_t e) override { ++told; errors = e; }
    void setRightCount(std::int32_t r) override { ++told; rights = r; }
    void setScoreShown(bool s) override { ++told; scoreShown = s; }
    void setGameCount(std::string_view t) override { ++told; gameCount = t; }
    void setStartCaption(std::string_view t) override { ++told; start = t; }
    void setPassEnabled(bool e) override { ++told; passOn = e; }
    void setShowEnabled(bool e) override { ++told; showOn = e; }
    void setPracticeAvailable(bool a) override { ++told; practice = a; }

    int dotsOf(quiz::Rgb c) const
    {
        int k = 0;
        for (const auto &[n, colour] : dots)
            k += colour == c;
        return k;
    }
    int shownNames() const
    {
        int k = 0;
        for (const auto &[n, shown] : names)
            k += shown;
        return k;
    }
};

} // namespace harness
