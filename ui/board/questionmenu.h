// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menu's "Questions" submenu: what the game asks of each country, one checked.
#pragma once

#include "game.h"

#include <QMenu>

#include <array>

class QAction;

class QuestionMenu : public QMenu {
    Q_OBJECT
public:
    explicit QuestionMenu(QWidget *parent);

    QAction *entry(quiz::QuestionKind kind) const { return entries_[std::size_t(kind)]; }
    void showChoice(quiz::QuestionKind kind);


signals:
    void chosen(quiz::QuestionKind kind);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::array<QAction *, quiz::kQuestionKinds.size()> entries_{};
};
