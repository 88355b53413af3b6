// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menu's "Région" submenu: the whole continent or one of its five regions, one
// checked, each with its number of countries in the edition shown.
#pragma once

#include "countries.h"

#include <QMenu>

#include <array>

class QAction;

class RegionMenu : public QMenu {
    Q_OBJECT
public:
    explicit RegionMenu(QWidget *parent);

    QAction *entry(quiz::Region region) const { return entries_[std::size_t(region)]; }
    // The entries' counts for this edition, and the region checked.
    void showChoice(quiz::Edition edition, quiz::Region region);


signals:
    void chosen(quiz::Region region);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::array<QAction *, quiz::kRegions.size()> entries_{};
    quiz::Edition edition_ = quiz::Edition::Africa1993; // as last shown
    quiz::Region region_ = quiz::Region::All;
};
