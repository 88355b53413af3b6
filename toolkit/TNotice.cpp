// SPDX-License-Identifier: GPL-3.0-or-later
#include "TNotice.h"

namespace {

void makeInert(QWidget *w)
{
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setFocusPolicy(Qt::NoFocus);
    w->setGeometry(0, 0, 0, 0);
}

} // namespace

TNotice::TNotice(QWidget *parent) : QWidget(parent), text_(new TNoticeText(this))
{
    setObjectName(QStringLiteral("notice"));
    text_->setObjectName(QStringLiteral("noticeText"));
    makeInert(this);
    makeInert(text_);
    text_->hide();
}

void TNotice::say(const QString &text)
{
    if (text.isEmpty())
        return;
    // Hidden, renamed, shown: the reader hears the news when the notification appears.
    text_->hide();
    text_->setAccessibleName(text);
    text_->show();
}

QString TNotice::text() const
{
    return text_->accessibleName();
}
