// SPDX-License-Identifier: GPL-3.0-or-later
// A push button: hand pointer while enabled, Enter presses it when it has the focus.
#pragma once

#include <QPushButton>

class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption);

    // The letter after '&' in the caption, lower case; 0 when there is none.
    QChar accessLetter() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void followEnabled();
};
