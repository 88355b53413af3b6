// SPDX-License-Identifier: GPL-3.0-or-later
// A label that sizes itself to its text, keeps its top-left corner, and never wraps.
// Lines break only at '\r' and are centred in the label's width.
#pragma once

#include "ClickTracker.h"

#include <QColor>
#include <QFont>
#include <QStaticText>
#include <QWidget>

#include <optional>
#include <vector>

class TLabel : public QWidget {
    Q_OBJECT
public:
    TLabel(QWidget *parent, const QString &name, QPoint topLeft, const QString &caption,
           const QFont &font, QColor textColour, std::optional<QColor> box = std::nullopt);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    QColor fontColour() const { return colour_; }
    void setFontColour(QColor colour); // repaints only when the colour changes
    // A label that reacts to clicks is a link; a screen reader can follow it too.
    bool isLink() const { return receivers(SIGNAL(clicked())) > 0; }
    void click() { emit clicked(); }

signals:
    void clicked();    // left press and release both inside the label
    void mouseMoved(); // needs mouse tracking

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    void fitToText();
    void tellRenamed(); // a screen reader hears the name only while the label shows

    QString caption_;
    std::vector<QStaticText> lines_;
    QFont textFont_;
    bool underline_ = false;
    QColor colour_;
    std::optional<QColor> box_;
    ClickTracker click_;
};
