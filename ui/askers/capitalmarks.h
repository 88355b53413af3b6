// SPDX-License-Identifier: GPL-3.0-or-later
// The small marks at the capitals' true places, each shown with its name label. One layer over
// the board draws them all and takes no mouse; it is made only once capitals are asked.
#pragma once

#include "countries.h"

#include <QWidget>

#include <array>

class CapitalMarks : public QWidget {
    Q_OBJECT
public:
    explicit CapitalMarks(QWidget *board);

    void setEdition(quiz::Edition edition);
    void setShown(int country, bool shown);
    bool isShown(int country) const { return shown_[std::size_t(country)]; }

    // The mark's square on the board: centred on the map pixel of the capital's place.
    static QRect markRect(int country, quiz::Edition edition);
    static constexpr int kSize = 5;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    quiz::Edition edition_ = quiz::Edition::Africa1993;
    std::array<bool, quiz::kMaxCountry + 1> shown_{};
};
