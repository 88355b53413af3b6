// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer.h"

#include "explorecard.h"

#include <QAccessible>
#include <QWidget>

// Makes the card at the first country shown and reuses it afterwards, passing its text on to the
// dot for screen readers.
Explorer::Explorer(QWidget *board) : board_(board) {}

// Defined here because unique_ptr needs the complete ExploreCard to delete it.
Explorer::~Explorer() = default;

void Explorer::setOn(bool on)
{
    on_ = on;
    if (!on && card_)
        card_->hide();
}

void Explorer::showCountry(int country, quiz::Edition edition, QWidget *dot)
{
    if (!card_)
        card_ = std::make_unique<ExploreCard>(board_);
    card_->showCountry(country, edition);
    if (dot) {
        // The card must be filled first: text() reads its labels.
        dot->setAccessibleDescription(card_->text());
        QAccessibleEvent changed(dot, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}
