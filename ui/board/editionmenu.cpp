// SPDX-License-Identifier: GPL-3.0-or-later
#include "editionmenu.h"

#include "choicenames.h"

#include <QAction>

// Keeps one checkable action per edition in an exclusive group; a pick by the user goes out
// through chosen, while showChoice only moves the check mark.
EditionMenu::EditionMenu(QObject *parent) : QActionGroup(parent)
{
    for (quiz::Edition edition : quiz::kEditions) {
        QAction *a = addAction(choicenames::edition(edition));
        a->setObjectName(edition == quiz::Edition::Today ? QStringLiteral("AfriqueToday") : QStringLiteral("Afrique1993"));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, edition] { emit chosen(edition); });
        // The edition's value is the index, so the values must stay below kEditions.size().
        entries_[std::size_t(edition)] = a;
    }
}

void EditionMenu::retranslate()
{
    for (quiz::Edition edition : quiz::kEditions)
        entry(edition)->setText(choicenames::edition(edition));
}

void EditionMenu::showChoice(quiz::Edition edition)
{
    entry(edition)->setChecked(true);
}
