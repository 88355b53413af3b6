// SPDX-License-Identifier: GPL-3.0-or-later
#include "editionmenu.h"

#include <QAction>

EditionMenu::EditionMenu(QObject *parent) : QActionGroup(parent)
{
    for (quiz::Edition edition : quiz::kEditions) {
        const std::string_view name = quiz::editionName(edition);
        QAction *a = addAction(QString::fromUtf8(name.data(), qsizetype(name.size())));
        a->setObjectName(edition == quiz::Edition::Today ? QStringLiteral("AfriqueToday") : QStringLiteral("Afrique1993"));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, edition] { emit chosen(edition); });
        entries_[std::size_t(edition)] = a;
    }
}

void EditionMenu::showChoice(quiz::Edition edition)
{
    entry(edition)->setChecked(true);
}
