// SPDX-License-Identifier: GPL-3.0-or-later
#include "choicenames.h"

#include <QCoreApplication>

#include <array>

namespace choicenames {
namespace {

// The rules' French names of the editions, marked here for the translations.
[[maybe_unused]] constexpr const char *kEditionNames[] = {
    QT_TRANSLATE_NOOP("EditionMenu", "Afrique de 1993 à 2011 (53 pays)"),
    QT_TRANSLATE_NOOP("EditionMenu", "Afrique d'aujourd'hui (54 pays)"),
};

// The contexts stay those of the menus the names were first written for.
constexpr std::array<const char *, quiz::kRegions.size()> kRegionNames{
    QT_TRANSLATE_NOOP("RegionMenu", "Toute l'Afrique"),  QT_TRANSLATE_NOOP("RegionMenu", "Afrique du Nord"),
    QT_TRANSLATE_NOOP("RegionMenu", "Afrique de l'Ouest"), QT_TRANSLATE_NOOP("RegionMenu", "Afrique centrale"),
    QT_TRANSLATE_NOOP("RegionMenu", "Afrique de l'Est"), QT_TRANSLATE_NOOP("RegionMenu", "Afrique australe"),
};

constexpr std::array<const char *, quiz::kQuestionKinds.size()> kKindNames{
    QT_TRANSLATE_NOOP("QuestionMenu", "Les pays"),
    QT_TRANSLATE_NOOP("QuestionMenu", "Les capitales"),
    QT_TRANSLATE_NOOP("QuestionMenu", "Les drapeaux"),
};

constexpr std::array<const char *, quiz::kAnswerWays.size()> kWayNames{
    QT_TRANSLATE_NOOP("AnswerMenu", "En cliquant sur la carte"),
    QT_TRANSLATE_NOOP("AnswerMenu", "En écrivant le nom"),
    QT_TRANSLATE_NOOP("AnswerMenu", "Parmi quatre noms"),
};

} // namespace

QString edition(quiz::Edition edition)
{
    return QCoreApplication::translate("EditionMenu", quiz::editionName(edition).data()); // the table's names end with their NUL
}

QString region(quiz::Region region)
{
    return QCoreApplication::translate("RegionMenu", kRegionNames[std::size_t(region)]);
}

QString questionKind(quiz::QuestionKind kind)
{
    return QCoreApplication::translate("QuestionMenu", kKindNames[std::size_t(kind)]);
}

QString answerWay(quiz::AnswerWay way)
{
    return QCoreApplication::translate("AnswerMenu", kWayNames[std::size_t(way)]);
}

} // namespace choicenames
