// SPDX-License-Identifier: GPL-3.0-or-later
// What a game is about and how each of its questions ended, as the rules tell whoever listens.
#pragma once

#include "countries.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace quiz {

// The kinds of game: every country of the edition, the missed ones again, the ones due for
// review, or the countries of one region.
enum class GameKind { Full = 0, Practice = 1, Review = 2, Region = 3 };

// What a question asks of a country: where it is (the design's), where its capital is, or whose
// flag is shown. The player always answers on the country's dot.
enum class QuestionKind { Countries = 0, Capitals = 1, Flags = 2 };
constexpr std::array<QuestionKind, 3> kQuestionKinds{QuestionKind::Countries, QuestionKind::Capitals,
                                                     QuestionKind::Flags};

// A kind's name in files that outlive a run ("pays", "capitales", "drapeaux"), and back; nothing
// for a name that is none.
constexpr std::string_view questionKindKey(QuestionKind kind)
{
    constexpr std::array<std::string_view, kQuestionKinds.size()> keys{"pays", "capitales", "drapeaux"};
    return keys[std::size_t(kind)];
}
constexpr std::optional<QuestionKind> questionKindFromKey(std::string_view key)
{
    for (QuestionKind kind : kQuestionKinds)
        if (questionKindKey(kind) == key)
            return kind;
    return std::nullopt;
}

// How the player answers: on the country's dot (the design's, the default), by writing the name
// of what the map shows, or by choosing it among four names.
enum class AnswerWay { Click = 0, Write = 1, Choose = 2 };
constexpr std::array<AnswerWay, 3> kAnswerWays{AnswerWay::Click, AnswerWay::Write, AnswerWay::Choose};

// A way's name in files that outlive a run ("click", "write", "choose"), and back.
constexpr std::string_view answerWayKey(AnswerWay way)
{
    constexpr std::array<std::string_view, kAnswerWays.size()> keys{"click", "write", "choose"};
    return keys[std::size_t(way)];
}
constexpr std::optional<AnswerWay> answerWayFromKey(std::string_view key)
{
    for (AnswerWay way : kAnswerWays)
        if (answerWayKey(way) == key)
            return way;
    return std::nullopt;
}

// How a question ended: found, answered on another dot, passed, or shown by "Voir".
enum class Outcome { Right = 0, Wrong = 1, Passed = 2, Shown = 3 };

// Told of the course of each game; the rules never wait for it and never read it.
class GameListener {
public:
    virtual ~GameListener() = default;
    virtual void gameStarted(Edition edition, GameKind kind, const std::vector<int> &countries) = 0;
    // A country is asked (or is the next one "Voir" shows).
    virtual void questionPut(int country) = 0;
    virtual void answered(int country, Outcome outcome) = 0;
    // The game's last country is handled; a game left for another simply never ends.
    virtual void gameEnded() = 0;
};

} // namespace quiz
