// SPDX-License-Identifier: GPL-3.0-or-later
// "Explorer la carte": the card of a country, in a small window of its own beside the main one
// (which keeps the keyboard, so that the arrows go on from dot to dot): its name, its capital,
// its flag and its region. A screen reader reads it as text.
#pragma once

#include "countries.h"

#include <QWidget>

class QLabel;

class ExploreCard : public QWidget {
    Q_OBJECT
public:
    // owner: the main window, which it stands beside as its transient child.
    explicit ExploreCard(QWidget *owner);

    void showCountry(int country, quiz::Edition edition);
    int country() const { return country_; }
    // What the card says, in one line, as a screen reader hears it.
    QString text() const;

    QLabel *name = nullptr, *capital = nullptr, *flag = nullptr, *region = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void placeBeside();

    QWidget *owner_;
    int country_ = 0;
    quiz::Edition edition_ = quiz::Edition::Africa1993;
};
