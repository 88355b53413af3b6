#include "TLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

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
    if (caption == caption_ && !lines_.isEmpty())
        return;
    caption_ = caption;
    lines_ = caption_.split(QLatin1Char('\r'));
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
    const QFontMetrics fm(font());
    int width = 0;
    for (const QString &line : lines_)
        width = std::max(width, fm.horizontalAdvance(line.isEmpty() ? QStringLiteral(" ") : line));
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
    for (const QString &line : lines_) {
        p.drawText(QRect(0, y, width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop, line);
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
