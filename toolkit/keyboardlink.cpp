// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboardlink.h"

#include "TLabel.h"

#include <QKeyEvent>
#include <QPainter>

// Lies over a link label as its child and follows it through an event filter. Focus and size
// changes of the label show, hide and fit the frame, while Enter or Space becomes a click on the
// label. The frame itself takes neither the mouse nor the focus.
KeyboardLink::KeyboardLink(TLabel *link) : QFocusFrame(link), link_(link)
{
    setObjectName(link->objectName() + QStringLiteral("_focus"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    link->setFocusPolicy(Qt::TabFocus);
    link->installEventFilter(this);
    hide();
}

bool KeyboardLink::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != link_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::Resize:
        // In the label's own coordinates, so the frame moves along with it and only a resize needs
        // handling.
        setGeometry(link_->rect());
        setVisible(link_->hasFocus());
        raise();
        break;
    case QEvent::FocusOut:
        hide();
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat()
            && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)) {
            if (auto *label = qobject_cast<TLabel *>(watched)) {
                label->click();
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void KeyboardLink::paintEvent(QPaintEvent *)
{
    // Null once the label is down to a plain widget, which has no font colour to ask for.
    auto *label = qobject_cast<TLabel *>(link_);
    if (!label)
        return;
    QPainter p(this);
    QPen pen(label->fontColour());
    pen.setStyle(Qt::DotLine);
    pen.setCosmetic(true);
    p.setPen(pen);
    // A one-pixel outline reaches one pixel beyond the rectangle's size: at 100 x 20, drawing 99 x
    // 19 keeps the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
