// SPDX-License-Identifier: GPL-3.0-or-later
// A label that sizes itself to its text, keeps its top-left corner, and never wraps.
// Lines break only at '\r' and are centred in the label's width.
// The box keeps the size the text measures, since places and the mouse depend on it; the ink
// that reaches past it (a capital's accent above, a descender below, with the stand-in fonts)
// is drawn by a companion stacked right above the label that takes no mouse.
#pragma once

#include "clicktracker.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPointer>
#include <QStaticText>
#include <QWidget>

#include <optional>
#include <vector>

class QAccessibleInterface;

class TLabel : public QWidget {
    Q_OBJECT
public:
    TLabel(QWidget *parent, const QString &name, QPoint topLeft, const QString &caption,
           const QFont &font, QColor textColour, std::optional<QColor> box = std::nullopt);
    ~TLabel() override;

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    // The width the label would take with that caption, without taking it.
    int widthFor(const QString &caption) const;
    QColor fontColour() const { return colour_; }
    void setFontColour(QColor colour); // repaints only when the colour changes
    // A label that reacts to clicks is a link; a screen reader can follow it too.
    bool isLink() const { return receivers(SIGNAL(clicked())) > 0; }
    void click() { emit clicked(); }

    // How far the text's ink reaches past the box on each side, in pixels; none for most texts.
    QMargins inkOutside() const { return inkOutside_; }
    // The companion that draws that ink, shown with the label while there is some; null when the
    // label has no parent.
    QWidget *overhang() const { return overhang_; }

    void setVisible(bool visible) override;

signals:
    void clicked();    // left press and release both inside the label
    void mouseMoved(); // needs mouse tracking

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    class Overhang;
    static QAccessibleInterface *accessibleOverhang(const QString &className, QObject *object);
    void fitToText();
    void placeOverhang();
    void paintText(QPainter &p) const;
    void tellRenamed(); // a screen reader hears the name only while the label shows

    QString caption_;
    std::vector<QStaticText> lines_;
    QFont textFont_;
    bool underline_ = false;
    QColor colour_;
    std::optional<QColor> box_;
    ClickTracker click_;
    QMargins inkOutside_;
    QPointer<QWidget> overhang_;
};
