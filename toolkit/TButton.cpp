// SPDX-License-Identifier: GPL-3.0-or-later
#include "TButton.h"

#include <QEvent>

TButton::TButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAutoDefault(true); // Enter presses the focused button; there is no default button
    followEnabled();
}

QChar TButton::accessLetter() const
{
    const QString t = text();
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == QLatin1Char('&')) {
            if (t[i + 1] != QLatin1Char('&'))
                return t[i + 1].toLower();
            ++i; // "&&" is a literal ampersand
        }
    }
    return {};
}

void TButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        followEnabled();
    QPushButton::changeEvent(event);
}

void TButton::followEnabled()
{
    if (isEnabled())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}
