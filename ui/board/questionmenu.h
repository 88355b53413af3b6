// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menu's "Questions" submenu: what the game asks of each country, one checked, and
// how the player answers, one checked.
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
    // The second group: how they are answered, one checked; and whether a writer is offered names.
    QAction *wayEntry(quiz::AnswerWay way) const { return ways_[std::size_t(way)]; }
    void showWay(quiz::AnswerWay way);
    QAction *suggestEntry() const { return suggest_; }

signals:
    void chosen(quiz::QuestionKind kind);
    void wayChosen(quiz::AnswerWay way);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    std::array<QAction *, quiz::kQuestionKinds.size()> entries_{};
    std::array<QAction *, quiz::kAnswerWays.size()> ways_{};
    QAction *suggest_ = nullptr;
};
