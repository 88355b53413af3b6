// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionmenu.h"

#include <QAction>
#include <QEvent>
#include <QActionGroup>

namespace {

struct Entry {
    const char *name;       // UTF-8
    const char *objectName; // what tests look the entry up by
};

constexpr std::array<Entry, quiz::kRegions.size()> kEntries{{
    {QT_TRANSLATE_NOOP("RegionMenu", "Toute l'Afrique"), "ToutelAfrique1"},
    {QT_TRANSLATE_NOOP("RegionMenu", "Afrique du Nord"), "AfriqueduNord1"},
    {QT_TRANSLATE_NOOP("RegionMenu", "Afrique de l'Ouest"), "AfriquedelOuest1"},
    {QT_TRANSLATE_NOOP("RegionMenu", "Afrique centrale"), "Afriquecentrale1"},
    {QT_TRANSLATE_NOOP("RegionMenu", "Afrique de l'Est"), "AfriquedelEst1"},
    {QT_TRANSLATE_NOOP("RegionMenu", "Afrique australe"), "Afriqueaustrale1"},
}};

} // namespace

RegionMenu::RegionMenu(QWidget *parent) : QMenu(tr("Région"), parent)
{
    setObjectName(QStringLiteral("Region1"));
    auto *group = new QActionGroup(this);
    for (quiz::Region region : quiz::kRegions) {
        QAction *a = group->addAction(name(region));
        a->setObjectName(QString::fromLatin1(kEntries[std::size_t(region)].objectName));
        a->setCheckable(true);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, region] { emit chosen(region); });
        entries_[std::size_t(region)] = a;
    }
    entry(quiz::Region::All)->setChecked(true);
}

QString RegionMenu::name(quiz::Region region)
{
    return tr(kEntries[std::size_t(region)].name);
}

void RegionMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setTitle(tr("Région"));
        showChoice(edition_, region_);
    }
    QMenu::changeEvent(event);
}

void RegionMenu::showChoice(quiz::Edition edition, quiz::Region region)
{
    edition_ = edition;
    region_ = region;
    for (quiz::Region r : quiz::kRegions)
        entry(r)->setText(tr("%1 (%2 pays)").arg(name(r)).arg(quiz::regionCountries(r, edition).size()));
    entry(region)->setChecked(true);
}
