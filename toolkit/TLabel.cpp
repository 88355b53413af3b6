#include "TLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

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
    caption_ = caption;
    lines_.clear();
    for (const QString &line : caption_.split(QLatin1Char('\r'))) {
        QStaticText text(line.isEmpty() ? QStringLiteral(" ") : line);
        text.setTextFormat(Qt::PlainText);
        lines_.push_back(text);
    }
    fitToText();
    update();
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
        line.prepare(QTransform(), font());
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
    const int lineHeight = QFontMetrics(font()).height();
    int y = 0;
    for (const QStaticText &line : lines_) {
        p.drawStaticText(QPointF(std::floor((width() - line.size().width()) / 2), y), line);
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
