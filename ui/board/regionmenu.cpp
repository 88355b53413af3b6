// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionmenu.h"

#include "choicenames.h"

#include <QAction>
#include <QEvent>
#include <QActionGroup>

namespace {

// What tests look each entry up by.
constexpr std::array<const char *, quiz::kRegions.size()> kObjectNames{
    "ToutelAfrique1",
    "AfriqueduNord1",
    "AfriquedelOuest1",
    "Afriquecentrale1",
    "AfriquedelEst1",
    "Afriqueaustrale1",
};

} // namespace

// The entries carry bare region names at first; the counts come with the first showChoice, which
// is told the edition.
RegionMenu::RegionMenu(QWidget *parent) : QMenu(tr("Région"), parent)
{
    setObjectName(QStringLiteral("Region1"));
    auto *group = new QActionGroup(this);
    for (quiz::Region region : quiz::kRegions) {
        QAction *a = group->addAction(choicenames::region(region));
        a->setObjectName(QString::fromLatin1(kObjectNames[std::size_t(region)]));
        a->setCheckable(true);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, region] { emit chosen(region); });
        entries_[std::size_t(region)] = a;
    }
    entry(quiz::Region::All)->setChecked(true);
}

void RegionMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setTitle(tr("Région"));
        // Passing the remembered pair writes the texts and their counts again in the new language,
        // and puts the check on the region showChoice was last given.
        showChoice(edition_, region_);
    }
    QMenu::changeEvent(event);
}

void RegionMenu::showChoice(quiz::Edition edition, quiz::Region region)
{
    edition_ = edition;
    region_ = region;
    // Each region is counted again because the count depends on the edition. tr puts the size in
    // place of %n and picks the plural form by it, then arg fills %1: a size of 5 gives the
    // region's name followed by "(5 pays)".
    for (quiz::Region r : quiz::kRegions)
        entry(r)->setText(tr("%1 (%n pays)", nullptr, int(quiz::regionCountries(r, edition).size())).arg(choicenames::region(r)));
    entry(region)->setChecked(true);
}
