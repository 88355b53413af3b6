// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerer.h"

#include "chooseanswerer.h"
#include "writeanswerer.h"

Answerer::~Answerer() = default;

namespace {

// The design's way: the dots answer and the board stays as it is.
class ClickAnswerer : public Answerer {
public:
    explicit ClickAnswerer(AnswerParts parts) : Answerer(std::move(parts)) {}
};

} // namespace

std::unique_ptr<Answerer> makeAnswerer(quiz::AnswerWay way, const AnswerParts &parts)
{
    switch (way) {
    case quiz::AnswerWay::Write:
        return std::make_unique<WriteAnswerer>(parts);
    case quiz::AnswerWay::Choose:
        return std::make_unique<ChooseAnswerer>(parts);
    case quiz::AnswerWay::Click:
        break;
    }
    return std::make_unique<ClickAnswerer>(parts);
}
