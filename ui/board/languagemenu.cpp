// SPDX-License-Identifier: GPL-3.0-or-later
#include "languagemenu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

// Offers the desktop's language and each of the program's languages as one exclusive set of
// checkable actions. A pick by the user leaves as chosen, with nullopt standing for the desktop;
// showChoice moves the check mark from code and emits nothing. On a language change only the title
// and the desktop entry are translated again.
LanguageMenu::LanguageMenu(QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("Langue1"));
    auto *group = new QActionGroup(this);
    // Made without text; retranslate at the end of the constructor fills it in.
    desktop_ = group->addAction(QString());
    desktop_->setObjectName(QStringLiteral("Languedubureau1"));
    desktop_->setCheckable(true);
    addAction(desktop_);
    connect(desktop_, &QAction::triggered, this, [this] { emit chosen(std::nullopt); });
    addSeparator();
    for (quiz::Language language : quiz::kLanguages) {
        // Each in itself, whatever the language shown: a pupil finds their own.
        QAction *a = group->addAction(QString::fromUtf8(quiz::languageName(language)));
        const std::string_view key = quiz::languageKey(language);
        a->setObjectName(QStringLiteral("Langue_") + QString::fromLatin1(key));
        a->setCheckable(true);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, language] { emit chosen(language); });
        entries_[std::size_t(language)] = a;
    }
    desktop_->setChecked(true);
    retranslate();
}

QAction *LanguageMenu::entry(std::optional<quiz::Language> language) const
{
    return language ? entries_[std::size_t(*language)] : desktop_;
}

void LanguageMenu::showChoice(std::optional<quiz::Language> language)
{
    // setChecked emits toggled, not triggered, so the choice is not sent out again as chosen.
    entry(language)->setChecked(true);
}

void LanguageMenu::retranslate()
{
    setTitle(tr("Langue"));
    desktop_->setText(tr("Langue du bureau"));
}

void LanguageMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}
