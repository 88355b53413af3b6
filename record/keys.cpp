// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"

#include <QDateTime>

#include <array>
#include <string_view>

namespace record {
namespace {

// Turns the game's enums into the words stored in the rows, and back. Kinds and outcomes use the
// two tables here, indexed by the enum's value, so a table's order must follow its enum's; the
// other three go through the quiz side's key functions. Reading back has two layers: the From
// functions give nothing for an unknown word, and the Of functions call them and put a default in
// its place.
constexpr std::array<const char *, 4> kKinds{"full", "practice", "review", "region"};
constexpr std::array<const char *, 4> kOutcomes{"right", "wrong", "passed", "shown"};

// The enum whose word, in a table by its value, is text.
template <typename Enum, std::size_t N>
std::optional<Enum> fromTable(const std::array<const char *, N> &table, const QString &text)
{
    // "review" matches at index 2 and comes back as the enum of value 2.
    for (std::size_t i = 0; i < N; ++i)
        if (text == QLatin1String(table[i]))
            return Enum(i);
    return std::nullopt;
}

} // namespace

QString editionText(quiz::Edition edition)
{
    return QString::fromLatin1(quiz::editionKey(edition));
}

QString kindText(quiz::GameKind kind)
{
    return QLatin1String(kKinds[std::size_t(kind)]);
}

QString questionText(quiz::QuestionKind kind)
{
    return QString::fromLatin1(quiz::questionKindKey(kind));
}

QString answerText(quiz::AnswerWay way)
{
    return QString::fromLatin1(quiz::answerWayKey(way));
}

QString outcomeText(quiz::Outcome outcome)
{
    return QLatin1String(kOutcomes[std::size_t(outcome)]);
}

std::optional<quiz::Edition> editionFrom(const QString &text)
{
    return quiz::editionFromKey(text.toStdString());
}

std::optional<quiz::GameKind> kindFrom(const QString &text)
{
    return fromTable<quiz::GameKind>(kKinds, text);
}

std::optional<quiz::QuestionKind> questionFrom(const QString &text)
{
    // Kept in a local: the view passed on only points into these bytes.
    const QByteArray bytes = text.toLatin1();
    return quiz::questionKindFromKey(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

std::optional<quiz::AnswerWay> answerFrom(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    return quiz::answerWayFromKey(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

std::optional<quiz::Outcome> outcomeFrom(const QString &text)
{
    return fromTable<quiz::Outcome>(kOutcomes, text);
}

quiz::Edition editionOf(const QString &text)
{
    return editionFrom(text).value_or(quiz::Edition::Africa1993);
}

quiz::GameKind kindOf(const QString &text)
{
    return kindFrom(text).value_or(quiz::GameKind::Practice);
}

quiz::QuestionKind questionOf(const QString &text)
{
    return questionFrom(text).value_or(quiz::QuestionKind::Countries);
}

quiz::AnswerWay answerOf(const QString &text)
{
    return answerFrom(text).value_or(quiz::AnswerWay::Click);
}

quiz::Outcome outcomeOf(const QString &text)
{
    // An unknown word must not add to the right answers.
    return outcomeFrom(text).value_or(quiz::Outcome::Wrong);
}

quiz::review::LocalTime localTime(qint64 msSinceEpoch)
{
    // The day can differ from the UTC one: 23:30 UTC is 01:30 the next day at UTC+2.
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(msSinceEpoch).toLocalTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

} // namespace record
