// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules tell the window to show. Told, never asked: no method answers anything.
#pragma once

#include <cstdint>
#include <string_view>

namespace quiz {

using Rgb = std::uint32_t; // 0xRRGGBB

constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kLime = 0x00FF00;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGrey = 0xC0C0C0; // a dot outside the region being played

class Board {
public:
    virtual ~Board() = default;

    // The dot and the name of one country, by its number.
    virtual void setDotColour(int country, Rgb colour) = 0;
    virtual void setNameShown(int country, bool shown) = 0;
    // Every dot of the board at once; a dot out of the game stays disabled whatever this says.
    virtual void setDotsEnabled(bool enabled) = 0;
    // Whether a dot takes part in the game: one outside the region played takes no click.
    virtual void setDotInGame(int country, bool inGame) = 0;

    // The question line, and the hint under the map that goes with it.
    virtual void setQuestionLine(std::string_view utf8) = 0;
    virtual void setQuestionShown(bool shown) = 0;
    // The country beside "Voir": the one the next show reveals, or "Fin".
    virtual void setCountryText(std::string_view utf8) = 0;
    virtual void setCountryShown(bool shown) = 0;

    // The score: both counters with their captions.
    virtual void setErrorCount(std::int32_t errors) = 0;
    virtual void setRightCount(std::int32_t rights) = 0;
    virtual void setScoreShown(bool shown) = 0;
    virtual void setGameCount(std::string_view utf8) = 0;

    virtual void setStartCaption(std::string_view utf8) = 0;
    virtual void setPassEnabled(bool enabled) = 0;
    virtual void setShowEnabled(bool enabled) = 0;
    // Whether the last game played to its end left countries to practise again.
    virtual void setPracticeAvailable(bool available) = 0;
};

} // namespace quiz
