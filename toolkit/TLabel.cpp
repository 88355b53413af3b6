// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLabel.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

TLabel::TLabel(QWidget *parent, const QString &name, QPoint topLeft, const QString &caption,
               const QFont &font, QColor textColour, std::optional<QColor> box)
    : QWidget(parent), colour_(textColour), box_(box)
{
    setObjectName(name);
    setFont(font);
    move(topLeft);
    setCaption(caption);
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == caption_ && !lines_.empty())
        return;
    const bool first = lines_.empty();
    const QString before = std::exchange(caption_, caption);
    lines_.clear();
    // QStaticText underlines only the first run of glyphs of an underlined font; the label draws
    // the underline itself, under the whole line.
    textFont_ = font();
    underline_ = textFont_.underline();
    textFont_.setUnderline(false);
    for (const QString &line : caption_.split(QLatin1Char('\r'))) {
        QStaticText text(line.isEmpty() ? QStringLiteral(" ") : line);
        text.setTextFormat(Qt::PlainText);
        lines_.push_back(text);
    }
    fitToText();
    update();
    // A screen reader speaks the new text (the question line above all); nothing is sent while
    // none listens.
    if (!first && before != caption_ && !isHidden()) {
        tellRenamed();
        QAccessibleTextUpdateEvent changed(this, 0, before, caption_);
        QAccessible::updateAccessibility(&changed);
    }
}

void TLabel::tellRenamed()
{
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void TLabel::showEvent(QShowEvent *)
{
    if (!lines_.empty())
        tellRenamed();
}

void TLabel::hideEvent(QHideEvent *)
{
    tellRenamed();
}

void TLabel::setFontColour(QColor colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void TLabel::fitToText()
{
    // Each line is laid out once here and drawn from that layout at every paint.
    const QFontMetrics fm(font());
    int width = 0;
    for (QStaticText &line : lines_) {
        line.prepare(QTransform(), textFont_);
        width = std::max(width, qRound(line.size().width()));
    }
    resize(width, fm.height() * int(lines_.size()));
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (box_)
        p.fillRect(rect(), *box_);
    p.setPen(colour_);
    p.setFont(textFont_);
    const QFontMetricsF fm(textFont_);
    const int lineHeight = QFontMetrics(textFont_).height();
    // Where Qt itself would put it: the font's underline position below the baseline, at least
    // one device pixel thick.
    const qreal thickness = std::max(fm.lineWidth(), 1.0 / p.device()->devicePixelRatioF());
    int y = 0;
    for (const QStaticText &line : lines_) {
        const qreal x = std::floor((width() - line.size().width()) / 2);
        p.drawStaticText(QPointF(x, y), line);
        if (underline_ && !line.text().trimmed().isEmpty())
            p.fillRect(QRectF(x, y + fm.ascent() + std::ceil(fm.underlinePos()), line.size().width(), thickness), colour_);
        y += lineHeight;
    }
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    click_.press(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (click_.release(event, this))
        emit clicked();
}

void TLabel::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved();
    event->accept();
}
