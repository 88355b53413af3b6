// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

// Draws, for every label of a window, the text where it reaches past the label's box. Qt clips
// each widget's painting to its rectangle; this one layer lies above all the labels (the
// buttons raised after them lie above it), takes no mouse, and is masked to the strips of ink
// outside the shown labels' boxes. Within a strip it leaves out whatever lies above its label,
// so that each name reads as if its label were that much larger: one widget for all of them.
class TLabel::InkLayer : public QWidget {
public:
    explicit InkLayer(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ink"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
        hide(); // until a label has ink outside its box
        parent->installEventFilter(this);
    }

    static InkLayer *of(QWidget *parent)
    {
        // The layer lies near the top: it is found from there.
        const QObjectList &children = parent->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto *layer = dynamic_cast<InkLayer *>(*it))
                return layer;
        return new InkLayer(parent);
    }

    // A label made after the layer lies beneath it too.
    void add(TLabel *label)
    {
        labels_.push_back(label);
        raise();
    }
    void remove(TLabel *label)
    {
        std::erase(labels_, label);
        changed(label, stripsOf(label));
    }

    // The ink outside a label's box, in the window's coordinates; none while it is hidden.
    static QRegion stripsOf(const TLabel *label)
    {
        if (label->isHidden() || label->inkOutside_.isNull())
            return {};
        return QRegion(label->geometry().marginsAdded(label->inkOutside_)) - label->geometry();
    }

    // The label's strips were `before` and are now as the label says: the mask follows, and both repaint.
    void changed(const TLabel *label, const QRegion &before)
    {
        QRegion all;
        for (const TLabel *l : labels_)
            all += stripsOf(l);
        if (all != mask())
            setMask(all.isEmpty() ? QRegion(-1, -1, 1, 1) : all);
        setVisible(!all.isEmpty());
        update(before + stripsOf(label));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        const QObjectList &siblings = parentWidget()->children();
        for (const TLabel *label : labels_) {
            QRegion strips = stripsOf(label) & event->region();
            if (strips.isEmpty())
                continue;
            // What lies above the label covers its ink, as it covers the label.
            for (qsizetype i = siblings.indexOf(const_cast<TLabel *>(label)) + 1; i < siblings.size() && !strips.isEmpty(); ++i) {
                auto *other = qobject_cast<QWidget *>(siblings[i]);
                if (!other || other == this || other->isHidden() || other->isWindow())
                    continue;
                if (auto *l = qobject_cast<TLabel *>(other); l && !l->box_)
                    continue; // its box is clear: the ink shows through
                strips -= (other->mask().isEmpty() ? QRegion(other->rect()) : other->mask()).translated(other->pos());
            }
            if (strips.isEmpty())
                continue;
            p.save();
            p.setClipRegion(strips);
            p.translate(label->pos());
            label->paintText(p);
            p.restore();
        }
    }

private:
    std::vector<TLabel *> labels_;
};

namespace {

// The layer is a part of the labels' drawing, not a control: screen readers pass it over.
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
    return dynamic_cast<InkLayer *>(object) ? new OverhangAccessible(static_cast<QWidget *>(object)) : nullptr;
}

TLabel::TLabel(QWidget *parent, const QString &name, QPoint topLeft, const QString &caption,
               const QFont &font, QColor textColour, std::optional<QColor> box)
    : QWidget(parent), colour_(textColour), box_(box)
{
    setObjectName(name);
    if (parent) {
        static const bool described = (QAccessible::installFactory(&TLabel::accessibleOverhang), true);
        (void)described;
        overhang_ = InkLayer::of(parent);
        overhang_->add(this);
    }
    setFont(font);
    move(topLeft);
    setCaption(caption);
}

QWidget *TLabel::overhang() const
{
    return overhang_;
}

TLabel::~TLabel()
{
    if (overhang_)
        overhang_->remove(this);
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

void TLabel::setFontColour(QColor colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
    if (overhang_)
        overhang_->update(InkLayer::stripsOf(this));
}

void TLabel::setVisible(bool visible)
{
    const QRegion before = overhang_ ? InkLayer::stripsOf(this) : QRegion();
    QWidget::setVisible(visible);
    if (overhang_)
        overhang_->changed(this, before);
}

namespace {

// How many pixels of room the ink needs past an edge that it passes by `past` (negative when it
// stays inside). The outline is measured at 96 dpi; a finer screen rounds it otherwise and
// smooths it over about one device pixel more, so ink within a pixel of the edge gets one more.
int roomPast(qreal past)
{
    return past > -1 ? int(std::ceil(past + 1)) : 0;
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
    const QRegion before = overhang_ ? InkLayer::stripsOf(this) : QRegion();
    resize(width, fm.height() * int(lines_.size()));

    // Where the ink lies, each line drawn as paintText() draws it, from the bounds of each glyph,
    // which the font keeps: cheaper than laying the text out once more to measure it.
    const QFontMetricsF inkMetrics(textFont_);
    QRectF ink;
    qreal y = inkMetrics.ascent();
    for (const QStaticText &line : lines_) {
        qreal x = std::floor((width - line.size().width()) / 2);
        for (const QChar c : line.text()) {
            ink |= inkMetrics.boundingRect(c).translated(x, y);
            x += inkMetrics.horizontalAdvance(c);
        }
        y += lineHeight;
    }
    inkOutside_ = ink.isEmpty() ? QMargins()
                                : QMargins(roomPast(-ink.left()), roomPast(-ink.top()), roomPast(ink.right() - this->width()),
                                           roomPast(ink.bottom() - height()));
    if (overhang_)
        overhang_->changed(this, before);
}

void TLabel::moveEvent(QMoveEvent *event)
{
    if (overhang_ && !inkOutside_.isNull())
        overhang_->changed(this, (QRegion(QRect(event->oldPos(), size()).marginsAdded(inkOutside_)) - QRect(event->oldPos(), size())));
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
