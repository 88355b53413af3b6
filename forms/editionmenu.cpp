// SPDX-License-Identifier: GPL-3.0-or-later
#include "editionmenu.h"

#include <QAction>

EditionMenu::EditionMenu(QObject *parent) : QActionGroup(parent)
{
    for (quiz::Edition edition : quiz::kEditions) {
        QAction *a = addAction(name(edition));
        a->setObjectName(edition == quiz::Edition::Today ? QStringLiteral("AfriqueToday") : QStringLiteral("Afrique1993"));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, edition] { emit chosen(edition); });
        entries_[std::size_t(edition)] = a;
    }
}

// The rules' French names, marked here for the translations.
[[maybe_unused]] constexpr const char *kNames[] = {
    QT_TRANSLATE_NOOP("EditionMenu", "Afrique de 1993 à 2011 (53 pays)"),
    QT_TRANSLATE_NOOP("EditionMenu", "Afrique d'aujourd'hui (54 pays)"),
};

QString EditionMenu::name(quiz::Edition edition)
{
    return tr(quiz::editionName(edition).data()); // the table's names end with their NUL
}

void EditionMenu::retranslate()
{
    for (quiz::Edition edition : quiz::kEditions)
        entry(edition)->setText(name(edition));
}

void EditionMenu::showChoice(quiz::Edition edition)
{
    entry(edition)->setChecked(true);
}
