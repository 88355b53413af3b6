// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menu's two editions of the map, one checked. They sit in the popup itself, between
// its separators, not in a submenu of their own.
#pragma once

#include "countries.h"

#include <QActionGroup>

#include <array>

class EditionMenu : public QActionGroup {
    Q_OBJECT
public:
    explicit EditionMenu(QObject *parent);

    QAction *entry(quiz::Edition edition) const { return entries_[std::size_t(edition)]; }
    void showChoice(quiz::Edition edition);
    void retranslate();

signals:
    void chosen(quiz::Edition edition);

private:
    std::array<QAction *, quiz::kEditions.size()> entries_{};
};
