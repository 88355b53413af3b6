// SPDX-License-Identifier: GPL-3.0-or-later
#include "capitalmarks.h"

#include "capitals.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// A part of the board's drawing, not a control: the labels name the capitals to a screen reader.
class MarksAccessible : public QAccessibleWidget {
public:
    explicit MarksAccessible(QWidget *w) : QAccessibleWidget(w) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface *describe(const QString &, QObject *object)
{
    return qobject_cast<CapitalMarks *>(object) ? new MarksAccessible(static_cast<QWidget *>(object)) : nullptr;
}

} // namespace

CapitalMarks::CapitalMarks(QWidget *board) : QWidget(board)
{
    static const bool described = (QAccessible::installFactory(&describe), true);
    (void)described;
    setObjectName(QStringLiteral("capitalMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(board->rect());
}

QRect CapitalMarks::markRect(int country, quiz::Edition edition)
{
    const quiz::MapPoint p = quiz::capitalPlace(country, edition);
    return {int(std::floor(p.x)) - kSize / 2, int(std::floor(p.y)) - kSize / 2, kSize, kSize};
}

void CapitalMarks::setEdition(quiz::Edition edition)
{
    if (edition == edition_)
        return;
    edition_ = edition;
    update();
}

void CapitalMarks::setShown(int country, bool shown)
{
    if (country < 1 || country > quiz::kMaxCountry || shown_[std::size_t(country)] == shown)
        return;
    shown_[std::size_t(country)] = shown;
    if (country == quiz::kSouthSudan && edition_ != quiz::Edition::Today)
        return;
    update(markRect(country, edition_));
}

// A white ring in a black one around a black centre, as maps mark a capital; a pixel drawing at
// 1x, a round one on finer screens.
void CapitalMarks::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const bool fine = devicePixelRatioF() > 1;
    p.setRenderHint(QPainter::Antialiasing, fine);
    for (int n : quiz::editionCountries(edition_)) {
        if (!shown_[std::size_t(n)])
            continue;
        const QRect r = markRect(n, edition_);
        if (!event->region().intersects(r))
            continue;
        if (fine) {
            const QPointF centre = QRectF(r).center();
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(centre, kSize / 2.0, kSize / 2.0);
            p.setBrush(Qt::white);
            p.drawEllipse(centre, kSize / 2.0 - 0.75, kSize / 2.0 - 0.75);
            p.setBrush(Qt::black);
            p.drawEllipse(centre, 0.8, 0.8);
        } else {
            // 5 x 5: the corners left out, a black ring, white inside, a black middle pixel.
            p.fillRect(r.adjusted(1, 0, -1, 0), Qt::black);
            p.fillRect(r.adjusted(0, 1, 0, -1), Qt::black);
            p.fillRect(r.adjusted(1, 1, -1, -1), Qt::white);
            p.fillRect(QRect(r.center(), QSize(1, 1)), Qt::black);
        }
    }
}
