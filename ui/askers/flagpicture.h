// SPDX-License-Identifier: GPL-3.0-or-later
// The flag of a flag question, drawn on the board in the sea on the left, above the counters,
// with a thin outline so that a white field shows on the sea (the drawings: flagdrawings.h).
#pragma once

#include "flagdrawings.h"

#include <QImage>
#include <QWidget>

#include <map>
#include <utility>

class FlagPicture : public QWidget {
    Q_OBJECT
public:
    explicit FlagPicture(QWidget *board);

    // The flag shown, 0 for none.
    void showFlag(int country);
    int country() const { return country_; }
    // Its name and description in the language shown.
    void retranslate();

    static constexpr QSize kFlagSize = flagdrawings::kSize;
    static constexpr QPoint kPlace{8, 262};

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;

private:
    int country_ = 0;
};
