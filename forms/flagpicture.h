// SPDX-License-Identifier: GPL-3.0-or-later
// The flag of a flag question, drawn on the board in the sea on the left, above the counters,
// with a thin outline so that a white field shows on the sea. The drawings are Debian's
// iso-flags-svg, read by Qt SVG's picture reader and drawn only when a flag is asked, each once
// per pixel ratio.
#pragma once

#include <QImage>
#include <QWidget>

#include <map>
#include <utility>

namespace flags {

// The folder of the 4:3 drawings; tests may change it.
QString &folder();
// Whether the folder holds a drawing for every country; the first time it does not, one
// warning says so. Asked when the menu opens, never at start-up.
bool available();
// Why the flags cannot be asked, for the menu's status tip.
QString unavailableReason();
// Country n's flag, size logical pixels at a pixel ratio, drawn once and kept; a plain grey
// picture (and one warning) when its drawing cannot be read.
QImage picture(int country, QSize size, qreal ratio);

} // namespace flags

class FlagPicture : public QWidget {
    Q_OBJECT
public:
    explicit FlagPicture(QWidget *board);

    // The flag shown, 0 for none.
    void showFlag(int country);
    int country() const { return country_; }
    // Its name and description in the language shown.
    void retranslate();

    static constexpr QSize kFlagSize{80, 60}; // 4:3, inside a 1-pixel outline
    static constexpr QPoint kPlace{8, 262};

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;

private:
    int country_ = 0;
};
