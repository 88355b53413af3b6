// SPDX-License-Identifier: GPL-3.0-or-later
#include "chooseanswerer.h"

#include "TLabel.h"
#include "gamesession.h"
#include "quiz.h"
#include "recall.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>

ChooseAnswerer::ChooseAnswerer(AnswerParts parts) : RecallAnswerer(std::move(parts))
{
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(band());
        b->setObjectName(QStringLiteral("choix%1").arg(i + 1));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { choose(i); });
        buttons_[std::size_t(i)] = b;
        for (int pad = 0; pad < 2; ++pad) {
            const QKeySequence key(int(Qt::Key_1 + i) | (pad ? int(Qt::KeypadModifier) : 0));
            // The band's own: they work wherever the focus is in the window, while the band shows.
            auto *shortcut = new QShortcut(key, band(), nullptr, nullptr, Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, i] { choose(i); });
            keys_[std::size_t(2 * i + pad)] = shortcut;
        }
    }
    feedback()->hide(); // a name chosen is spelt as it was offered
    retranslate();
    stopAsking();
}

void ChooseAnswerer::retranslateControls()
{
    constexpr int width = 326, height = 26;
    const bool rtl = band()->isRightToLeft();
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = buttons_[std::size_t(i)];
        place(b, {5 + (i % 2) * (width + 7), 4 + (i / 2) * (height + 4), width, height});
        // The names line up at the side their script starts from.
        b->setStyleSheet(rtl ? QStringLiteral("text-align: right; padding-right: 6px;") : QStringLiteral("text-align: left; padding-left: 6px;"));
    }
    nameButtons();
}

void ChooseAnswerer::ask(int country)
{
    const GameSession &s = *parts().session;
    offered_ = quiz::recall::fourChoices(country, s.edition(), s.quiz().gameCountries(), QRandomGenerator::global()->generate64());
    nameButtons();
    for (QPushButton *b : buttons_)
        b->setEnabled(true);
    if (QWidget *focus = parts().board->focusWidget(); !focus || focus->parentWidget() != band())
        buttons_[0]->setFocus(Qt::OtherFocusReason);
}

void ChooseAnswerer::stopAsking()
{
    offered_ = {};
    nameButtons();
    for (QPushButton *b : buttons_)
        b->setEnabled(false);
}

void ChooseAnswerer::nameButtons()
{
    const GameSession &s = *parts().session;
    for (int i = 0; i < 4; ++i) {
        const int n = offered_[std::size_t(i)];
        const QString name = n ? QString::fromStdString(quiz::recall::choiceName(n, s.questionKind(), s.edition(), s.language()))
                               : QString();
        // The digit is the key; '&' would make it Alt's too, which the window's letters keep.
        buttons_[std::size_t(i)]->setText(QStringLiteral("%1   %2").arg(i + 1).arg(name));
        buttons_[std::size_t(i)]->setAccessibleName(name.isEmpty() ? QString::number(i + 1) : QStringLiteral("%1 %2").arg(i + 1).arg(name));
    }
}

void ChooseAnswerer::choose(int i)
{
    const int n = offered_[std::size_t(i)];
    if (!n || !asked())
        return;
    const GameSession &s = *parts().session;
    const QString name = QString::fromStdString(quiz::recall::choiceName(n, s.questionKind(), s.edition(), s.language()));
    answer(n == asked(), tr("Choisi : %1.").arg(name));
}

// The four names with their keys, after the question: "1 Niger, 2 Nigeria, 3 Mali, 4 Tchad."
QString ChooseAnswerer::spokenControls() const
{
    if (!offered_[0])
        return {};
    QStringList names;
    for (QPushButton *b : buttons_)
        names << b->accessibleName();
    return names.join(tr(", ", "between two names offered")) + QLatin1Char('.');
}
