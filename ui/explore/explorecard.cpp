// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorecard.h"

#include "languages.h"

#include "capitals.h"
#include "flagdrawings.h"
#include "flags.h"
#include "choicenames.h"
#include "screenplace.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

// Fills one reusable window with the facts of a country and stands it beside its owner.
// showCountry() writes the labels, remembers the country and edition, and places and shows the
// window only if it is hidden. text() reads those same labels back, so it is meaningful only after
// showCountry(). A language change while the card is visible fills it again from the remembered
// pair.
ExploreCard::ExploreCard(QWidget *owner)
    : QWidget(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus), owner_(owner)
{
    setObjectName(QStringLiteral("ExploreCard"));
    setWindowTitle(tr("Explorer la carte"));
    // The card does not count among the windows whose closing ends the program, so one left open
    // cannot keep it running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Without this, show() would activate the card and take the arrow keys from the board.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *box = new QVBoxLayout(this);
    name = new QLabel(this);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    name->setFont(bold);
    name->setWordWrap(true);
    capital = new QLabel(this);
    capital->setWordWrap(true);
    flag = new QLabel(this);
    // The box frame takes one pixel on each side, which leaves kSize for the drawing.
    flag->setFixedSize(flagdrawings::kSize + QSize(2, 2));
    flag->setFrameShape(QFrame::Box);
    region = new QLabel(this);
    for (QLabel *l : {name, capital, region})
        l->setTextInteractionFlags(Qt::NoTextInteraction);
    box->addWidget(name);
    box->addWidget(capital);
    box->addWidget(flag);
    box->addWidget(region);
    box->addStretch();
    setFixedWidth(230);
}

void ExploreCard::showCountry(int country, quiz::Edition edition)
{
    country_ = country;
    edition_ = edition;
    const quiz::Language language = languages::current();
    const QString title = languages::countryName(country, edition, language);
    name->setText(title);
    QString seat = tr("Capitale : %1").arg(QString::fromUtf8(quiz::capitalName(country, edition, language)));
    // This country's powers sit in three cities, so the one name from the table is qualified and
    // the other two are added.
    if (country == 9)
        seat += tr(" (le gouvernement) ; Le Cap (le parlement) et Bloemfontein (la justice)");
    capital->setText(seat);
    // The flag only where its drawing is installed; the card says so otherwise.
    if (flagdrawings::available()) {
        flag->setPixmap(QPixmap::fromImage(flagdrawings::picture(country, flagdrawings::kSize, devicePixelRatioF())));
        flag->setAccessibleName(tr("Drapeau"));
        // text() takes the flag's words from this description, so it is set with each picture.
        flag->setAccessibleDescription(QString::fromUtf8(quiz::flagDescription(country, language)));
        flag->show();
    } else {
        flag->hide();
    }
    region->setText(tr("Région : %1").arg(choicenames::region(quiz::regionOf(country))));
    setWindowTitle(title);
    // placeBeside() measures the card, so its height must already fit the new text.
    adjustSize();
    // A card already on screen stays where it is, even if the player has moved it.
    if (!isVisible()) {
        // Creates the native window, without which windowHandle() would be null and the transient
        // parent could not be set before show().
        winId();
        if (QWindow *w = windowHandle(); w && owner_->windowHandle())
            w->setTransientParent(owner_->windowHandle());
        placeBeside();
        show();
    }
}

QString ExploreCard::text() const
{
    QStringList parts{name->text(), capital->text(), region->text()};
    // isHidden() tells whether the flag itself was hidden, even while the card is not on screen.
    // Index 2 puts it between capital and region, as the card shows them.
    if (!flag->isHidden())
        parts.insert(2, tr("drapeau : %1").arg(flag->accessibleDescription()));
    return parts.join(QStringLiteral(". "));
}

void ExploreCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && country_ && isVisible()) // a hidden card is filled when shown
        showCountry(country_, edition_);
    QWidget::changeEvent(event);
}

// Right of the main window where the screen has room, else left of it, else over its corner.
void ExploreCard::placeBeside()
{
    const QRect main = owner_->frameGeometry();
    QRect free = owner_->screen() ? owner_->screen()->availableGeometry() : QRect(main.topLeft(), QSize(4096, 4096));
    QPoint at(main.right() + 8, main.top());
    // With the main window from x 300 to 999 and a screen ending at 1199, the card would start at
    // 1007 and reach 1237, so it goes left, to 300 - 8 - 230 = 62.
    if (at.x() + width() > free.right())
        at = QPoint(main.left() - 8 - width(), main.top());
    move(toolkit::placeOnScreen(at, size(), free));
}
