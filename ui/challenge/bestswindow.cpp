// SPDX-License-Identifier: GPL-3.0-or-later
#include "bestswindow.h"

#include "challenge.h"
#include "secondarywindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Shows a board of best times that arrives by signal. showBoard keeps the key, puts up a waiting
// text and asks the link; boardReady then brings the board to shown, which refills the list, sets
// the status and rebuilds a check box for each class. A toggled box sends its new state back
// through the link. The last board is kept so that a language change can draw it again without
// another request.
BestsWindow::BestsWindow(record::BestsLink &link, QWidget *owner) : QWidget(owner, Qt::Window), link_(link)
{
    setObjectName(QStringLiteral("BestsWindow"));
    secondarywindow::setUp(this);
    auto *layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("bests"));
    list_->setColumnCount(2);
    list_->setRootIsDecorated(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    heading_->setBuddy(list_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    switchesBox_ = new QVBoxLayout;
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("close"));
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(heading_);
    layout->addWidget(list_);
    layout->addWidget(status_);
    layout->addLayout(switchesBox_);
    layout->addWidget(close_, 0, Qt::AlignRight);
    resize(360, 420);
    connect(&link_, &record::BestsLink::boardReady, this, &BestsWindow::shown);
    retranslate();
}

void BestsWindow::showBoard(const record::ChallengeKey &key)
{
    // Kept for the switches, which send it along with the class name and the new state.
    key_ = key;
    status_->setText(tr("Lecture des records..."));
    link_.requestBoard(key);
}

void BestsWindow::shown(const record::BestBoard &board)
{
    board_ = board;
    list_->clear();
    for (const record::BoardRow &row : board.rows) {
        auto *item = new QTreeWidgetItem(list_, {row.mine ? tr("%1 (vous)").arg(row.name) : row.name, Challenge::timeText(row.ms)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The error is tested before the empty case, so a failed request is not shown as a class
    // without records.
    if (!board.error.isEmpty())
        status_->setText(tr("Le serveur de la classe ne répond pas : les records seront montrés quand il sera là."));
    else if (board.rows.isEmpty())
        status_->setText(tr("Aucun record de la classe pour ces choix."));
    else
        status_->clear();
    if (!list_->currentItem() && list_->topLevelItemCount())
        list_->setCurrentItem(list_->topLevelItem(0));
    // Deleting a box also takes it out of the layout; the list of pointers is emptied next so that
    // none dangles.
    qDeleteAll(switches_);
    switches_.clear();
    for (const auto &[name, on] : board.classes) {
        auto *box = new QCheckBox(tr("Records montrés aux élèves de %1").arg(name), this);
        // Set before the connection is made, so filling in the state received sends nothing to the
        // link.
        box->setChecked(on);
        connect(box, &QCheckBox::toggled, this, [this, name](bool shown) { link_.setBoardShown(name, shown, key_); });
        switchesBox_->addWidget(box);
        switches_ << box;
    }
    // New boxes would otherwise come after the close button in the tab order. With two classes the
    // chain is list, first box, second box, close; with none, list, close.
    QWidget::setTabOrder(list_, switches_.isEmpty() ? static_cast<QWidget *>(close_) : switches_.first());
    for (qsizetype i = 1; i < switches_.size(); ++i)
        QWidget::setTabOrder(switches_[i - 1], switches_[i]);
    if (!switches_.isEmpty())
        QWidget::setTabOrder(switches_.last(), close_);
}

void BestsWindow::retranslate()
{
    setWindowTitle(tr("Records de la classe"));
    heading_->setText(tr("Les meilleurs temps de la classe au défi chrono, pour l'édition, la région, les questions et la façon de répondre de la partie :"));
    list_->setHeaderLabels({tr("Élève"), tr("Temps")});
    list_->setAccessibleName(tr("Records de la classe"));
    close_->setText(tr("Fermer"));
    // Before a board has come all three are empty, and shown would wrongly say there are no
    // records.
    if (!board_.rows.isEmpty() || !board_.classes.isEmpty() || !board_.error.isEmpty())
        shown(board_);
}

void BestsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
