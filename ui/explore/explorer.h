// SPDX-License-Identifier: GPL-3.0-or-later
// "Explorer la carte" on the board: while it is on, a dot shows its country's card and answers
// nothing. The board keeps its own controls' state; this keeps whether exploring is on and the
// card, made with the first country explored.
#pragma once

#include "countries.h"

#include <memory>

class ExploreCard;
class QWidget;

class Explorer {
public:
    // board: the main window, beside which the card stands.
    explicit Explorer(QWidget *board);
    ~Explorer();

    bool on() const { return on_; }
    // Off, the card goes.
    void setOn(bool on);
    // Country n's card, heard on its dot: the dot's description is the card.
    void showCountry(int country, quiz::Edition edition, QWidget *dot);
    ExploreCard *card() const { return card_.get(); }

private:
    QWidget *board_;
    bool on_ = false;
    std::unique_ptr<ExploreCard> card_; // a window of its own
};
