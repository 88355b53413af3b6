// SPDX-License-Identifier: GPL-3.0-or-later
// "Records de la classe": the class's best times of the challenge for the game's edition,
// region, kind of question and way of answering, best first, the pupil's own marked; for a
// teacher, a switch for each class that shows the board to its pupils or hides it. What it
// shows comes from the class server; the window never waits for it.
#pragma once

#include "bestboard.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

class BestsWindow : public QWidget {
    Q_OBJECT
public:
    BestsWindow(record::BestsLink &link, QWidget *owner);

    // Shows the board of this choice, asked of the server again.
    void showBoard(const record::ChallengeKey &key);
    QTreeWidget *list() const { return list_; }
    QLabel *status() const { return status_; }
    QList<QCheckBox *> switches() const { return switches_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void shown(const record::BestBoard &board);
    void retranslate();

    record::BestsLink &link_;
    record::ChallengeKey key_;
    record::BestBoard board_;
    QLabel *heading_, *status_;
    QTreeWidget *list_;
    QVBoxLayout *switchesBox_;
    QList<QCheckBox *> switches_;
    QPushButton *close_;
};
