// SPDX-License-Identifier: GPL-3.0-or-later
// The country a question marks on the map, so that no one can miss it, the smallest island
// included: its land outlined and lit, and its dot ringed. It lies over the map, under the dots.
#pragma once

#include "countries.h"

#include <QPainterPath>
#include <QPoint>
#include <QWidget>

class CountryMark : public QWidget {
    Q_OBJECT
public:
    // map: the map's picture, whose place and size the mark takes.
    explicit CountryMark(QWidget *map);
    // Marks country n (whose dot's centre is given in the map's coordinates); 0 marks none.
    void mark(int n, quiz::Edition edition, QPoint dotCentre);
    int marked() const { return marked_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *map_;
    int marked_ = 0;
    QPainterPath land_;
    QPoint dot_;
};
