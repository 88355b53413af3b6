// SPDX-License-Identifier: GPL-3.0-or-later
// A link label reached from the keyboard: a stop of the Tab chain, opened by Enter or Space,
// marked while it holds the focus by a dotted frame drawn just inside its edge.
#pragma once

#include <QFocusFrame>

class TLabel;

class KeyboardLink : public QFocusFrame {
    Q_OBJECT
public:
    // Made for a link label, as its child; the label keeps its looks until it takes the focus.
    explicit KeyboardLink(TLabel *link);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    QWidget *link_; // a plain widget while it is being destroyed, which still sends events
};
