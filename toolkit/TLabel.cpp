// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

// Draws the label's text where it reaches past the box. Qt clips each widget's painting to its
// rectangle; this one is larger by the ink outside, masked to exactly that ink's strips, and
// transparent for the mouse, so what lies beneath still takes it as laid out.
class TLabel::Overhang : public QWidget {
public:
    explicit Overhang(TLabel *label) : QWidget(label->parentWidget()), label_(label)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.translate(label_->inkOutside().left(), label_->inkOutside().top());
        label_->paintText(p);
    }

private:
    TLabel *label_;
};

namespace {

// The companion is a part of its label's drawing, not a control: screen readers pass it over.
class OverhangAccessible : public QAccessibleWidget {
public:
    explicit OverhangAccessible(QWidget *w) : QAccessibleWidget(w) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

} // namespace

QAccessibleInterface *TLabel::accessibleOverhang(const QString &, QObject *object)
{
    return dynamic_cast<Overhang *>(object) ? new OverhangAccessible(static_cast<QWidget *>(object)) : nullptr;
}

TLabel::TLabel(QWidget *parent, const QString &name, QPoint topLeft, const QString &caption,
               const QFont &font, QColor textColour, std::optional<QColor> box)
    : QWidget(parent), colour_(textColour), box_(box)
{
    setObjectName(name);
    // Made now, so that it lies right above the label, under whatever is made after it.
    if (parent) {
        static const bool described = (QAccessible::installFactory(&TLabel::accessibleOverhang), true);
        (void)described;
        overhang_ = new Overhang(this);
        overhang_->setObjectName(name + QStringLiteral("_ink"));
    }
    setFont(font);
    move(topLeft);
    setCaption(caption);
}

TLabel::~TLabel()
{
    delete overhang_;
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
    if (!first && before != caption_ && !isHidden() && QAccessible::isActive()) {
        tellRenamed();
        QAccessibleTextUpdateEvent changed(this, 0, before, caption_);
        QAccessible::updateAccessibility(&changed);
    }
}

void TLabel::tellRenamed()
{
    // Qt would make the label's interface to learn that no one listens.
    if (!QAccessible::isActive())
        return;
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

int TLabel::widthFor(const QString &caption) const
{
    QFont plain = font();
    plain.setUnderline(false);
    int width = 0;
    for (const QString &line : caption.split(QLatin1Char('\r'))) {
        QStaticText text(line.isEmpty() ? QStringLiteral(" ") : line);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), plain);
        width = std::max(width, qRound(text.size().width()));
    }
    return width;
}

void TLabel::setFontColour(QColor colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
    if (overhang_)
        overhang_->update();
}

void TLabel::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (overhang_)
        overhang_->setVisible(visible && !inkOutside_.isNull());
}

namespace {

// How many pixels of room the ink needs past an edge that it passes by `past` (negative when it
// stays inside). The outline is measured at 96 dpi; a finer screen rounds it otherwise and
// smooths it over about one device pixel more, so ink within a pixel of the edge gets one more.
int roomPast(qreal past)
{
    return past > -1 ? int(std::ceil(past + 1)) : 0;
}

// A script whose letters change shape with their neighbours (Arabic) or that runs right to left.
bool needsShaping(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0590 && c.script() != QChar::Script_Common && c.script() != QChar::Script_Inherited)
            return true;
    return false;
}

} // namespace

void TLabel::fitToText()
{
    // Each line is laid out once here and drawn from that layout at every paint.
    const QFontMetrics fm(font());
    int width = 0;
    for (QStaticText &line : lines_) {
        line.prepare(QTransform(), textFont_);
        width = std::max(width, qRound(line.size().width()));
    }
    const int lineHeight = QFontMetrics(textFont_).height();
    resize(width, fm.height() * int(lines_.size()));

    // Where the ink lies, each line drawn as paintText() draws it, from the bounds of each glyph,
    // which the font keeps: cheaper than laying the text out once more to measure it.
    const QFontMetricsF inkMetrics(textFont_);
    QRectF ink;
    qreal y = inkMetrics.ascent();
    for (const QStaticText &line : lines_) {
        qreal x = std::floor((width - line.size().width()) / 2);
        const QString text = line.text();
        if (needsShaping(text)) {
            // Joined letters are narrower than each alone: measure the shaped line.
            ink |= inkMetrics.tightBoundingRect(text).translated(x, y);
        } else {
            for (const QChar c : text) {
                ink |= inkMetrics.boundingRect(c).translated(x, y);
                x += inkMetrics.horizontalAdvance(c);
            }
        }
        y += lineHeight;
    }
    inkOutside_ = ink.isEmpty() ? QMargins()
                                : QMargins(roomPast(-ink.left()), roomPast(-ink.top()), roomPast(ink.right() - this->width()),
                                           roomPast(ink.bottom() - height()));
    placeOverhang();
}

void TLabel::placeOverhang()
{
    if (!overhang_)
        return;
    if (!inkOutside_.isNull()) {
        overhang_->setGeometry(geometry().marginsAdded(inkOutside_));
        overhang_->setMask(QRegion(overhang_->rect()) - QRect(QPoint(inkOutside_.left(), inkOutside_.top()), size()));
        overhang_->update();
    }
    overhang_->setVisible(!isHidden() && !inkOutside_.isNull());
}

void TLabel::moveEvent(QMoveEvent *)
{
    placeOverhang();
}

void TLabel::paintText(QPainter &p) const
{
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

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (box_)
        p.fillRect(rect(), *box_);
    paintText(p);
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
