// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionmenu.h"

#include "choicenames.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

namespace {

// What tests look each entry up by.
constexpr std::array<const char *, quiz::kQuestionKinds.size()> kObjectNames{
    "Lespays1",
    "Lescapitales1",
    "Lesdrapeaux1",
};
// Indexed by the answer way's value, so the order here must be that of quiz::AnswerWay; a name
// left out would still compile, with a null pointer at the end.
constexpr std::array<const char *, quiz::kAnswerWays.size()> kWayNames{
    "Encliquant1",
    "Enecrivant1",
    "Parmiquatre1",
};

} // namespace

// Builds two independent exclusive groups, the kinds and the ways, then the lone suggestion entry,
// which belongs to neither and so is switched on or off by itself.
QuestionMenu::QuestionMenu(QWidget *parent) : QMenu(tr("Questions"), parent)
{
    setObjectName(QStringLiteral("Questions1"));
    auto *group = new QActionGroup(this);
    for (quiz::QuestionKind kind : quiz::kQuestionKinds) {
        QAction *a = group->addAction(choicenames::questionKind(kind));
        a->setObjectName(QString::fromLatin1(kObjectNames[std::size_t(kind)]));
        a->setCheckable(true);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, kind] { emit chosen(kind); });
        entries_[std::size_t(kind)] = a;
    }
    // Checked from code, so no chosen is emitted; it holds until a click or showChoice moves it.
    entry(quiz::QuestionKind::Countries)->setChecked(true);

    addSeparator();
    auto *ways = new QActionGroup(this);
    for (quiz::AnswerWay way : quiz::kAnswerWays) {
        QAction *a = ways->addAction(choicenames::answerWay(way));
        a->setObjectName(QString::fromLatin1(kWayNames[std::size_t(way)]));
        a->setCheckable(true);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, way] { emit wayChosen(way); });
        ways_[std::size_t(way)] = a;
    }
    wayEntry(quiz::AnswerWay::Click)->setChecked(true);
    addSeparator();
    // Empty until retranslate below, which must come after both loops and this entry because it
    // writes to the actions of all three.
    suggest_ = addAction(QString());
    suggest_->setObjectName(QStringLiteral("Proposerlesnoms1"));
    suggest_->setCheckable(true);
    retranslate();
}

void QuestionMenu::retranslate()
{
    setTitle(tr("Questions"));
    for (quiz::QuestionKind kind : quiz::kQuestionKinds)
        entry(kind)->setText(choicenames::questionKind(kind));
    for (quiz::AnswerWay way : quiz::kAnswerWays)
        wayEntry(way)->setText(choicenames::answerWay(way));
    suggest_->setText(tr("Proposer les noms"));
}

void QuestionMenu::showWay(quiz::AnswerWay way)
{
    // The exclusive group unchecks the way that was checked before.
    wayEntry(way)->setChecked(true);
}

void QuestionMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base class still gets the event, once the new texts are in place.
    QMenu::changeEvent(event);
}

void QuestionMenu::showChoice(quiz::QuestionKind kind)
{
    entry(kind)->setChecked(true);
}
