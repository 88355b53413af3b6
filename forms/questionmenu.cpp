// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

namespace {

struct Entry {
    const char *name;       // UTF-8
    const char *objectName; // what tests look the entry up by
};

constexpr std::array<Entry, quiz::kQuestionKinds.size()> kEntries{{
    {QT_TRANSLATE_NOOP("QuestionMenu", "Les pays"), "Lespays1"},
    {QT_TRANSLATE_NOOP("QuestionMenu", "Les capitales"), "Lescapitales1"},
    {QT_TRANSLATE_NOOP("QuestionMenu", "Les drapeaux"), "Lesdrapeaux1"},
}};

} // namespace

QuestionMenu::QuestionMenu(QWidget *parent) : QMenu(tr("Questions"), parent)
{
    setObjectName(QStringLiteral("Questions1"));
    auto *group = new QActionGroup(this);
    for (quiz::QuestionKind kind : quiz::kQuestionKinds) {
        QAction *a = group->addAction(name(kind));
        a->setObjectName(QString::fromLatin1(kEntries[std::size_t(kind)].objectName));
        a->setCheckable(true);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, kind] { emit chosen(kind); });
        entries_[std::size_t(kind)] = a;
    }
    entry(quiz::QuestionKind::Countries)->setChecked(true);
}

QString QuestionMenu::name(quiz::QuestionKind kind)
{
    return tr(kEntries[std::size_t(kind)].name);
}

void QuestionMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setTitle(tr("Questions"));
        for (quiz::QuestionKind kind : quiz::kQuestionKinds)
            entry(kind)->setText(name(kind));
    }
    QMenu::changeEvent(event);
}

void QuestionMenu::showChoice(quiz::QuestionKind kind)
{
    entry(kind)->setChecked(true);
}
