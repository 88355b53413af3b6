// SPDX-License-Identifier: GPL-3.0-or-later
#include "flagpicture.h"

#include "countries.h"
#include "flags.h"
#include "languages.h"
#include "log.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QImageReader>

#include <array>
#include <cmath>
#include <set>

namespace {

// A picture to a screen reader, named "Drapeau" and described by its colours and figures.
class FlagAccessible : public QAccessibleWidget {
public:
    explicit FlagAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

// Answers for flag pictures alone; the null returned for other objects leaves them to the other
// accessibility factories.
QAccessibleInterface *describeFlag(const QString &, QObject *object)
{
    return qobject_cast<FlagPicture *>(object) ? new FlagAccessible(static_cast<QWidget *>(object)) : nullptr;
}

} // namespace

FlagPicture::FlagPicture(QWidget *board) : QWidget(board)
{
    // A static local is set once per run, so the factory is installed a single time however many
    // pictures are made.
    static const bool described = (QAccessible::installFactory(&describeFlag), true);
    (void)described;
    setObjectName(QStringLiteral("drapeau"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One pixel more on each side for the outline: a flag w wide, drawn from x = 1, fills 1 to w
    // and leaves columns 0 and w + 1 to the frame.
    setGeometry(QRect(kPlace, kFlagSize + QSize(2, 2)));
    hide();
    retranslate();
}

void FlagPicture::showFlag(int country)
{
    if (country == country_)
        return;
    // Set before retranslate and paintEvent, which both read it.
    country_ = country;
    setVisible(country != 0);
    retranslate();
    update();
}

void FlagPicture::retranslate()
{
    setAccessibleName(tr("Drapeau"));
    const std::string_view description = quiz::flagDescription(country_, languages::current());
    // Empty when no flag shows, and FlagAsker copies that to the question line.
    setAccessibleDescription(country_ ? QString::fromUtf8(description) : QString());
}

void FlagPicture::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void FlagPicture::paintEvent(QPaintEvent *)
{
    if (!country_)
        return;
    QPainter p(this);
    p.drawImage(QPoint(1, 1), flagdrawings::picture(country_, kFlagSize, devicePixelRatioF()));
    p.setPen(QColor(0x40, 0x40, 0x40));
    // A one-pixel pen draws the right and bottom edges at x + width and y + height, so the full
    // rectangle would lose them outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
