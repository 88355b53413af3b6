// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menu's "Langue" submenu: the desktop's language, or one of ours, each named in
// itself; one checked.
#pragma once

#include "names.h"

#include <QMenu>

#include <array>
#include <optional>

class QAction;

class LanguageMenu : public QMenu {
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget *parent);

    // nullopt: "Langue du bureau".
    QAction *entry(std::optional<quiz::Language> language) const;
    void showChoice(std::optional<quiz::Language> language);

signals:
    void chosen(std::optional<quiz::Language> language);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QAction *desktop_ = nullptr;
    std::array<QAction *, quiz::kLanguages.size()> entries_{};
};
