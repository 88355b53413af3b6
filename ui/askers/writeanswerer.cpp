// SPDX-License-Identifier: GPL-3.0-or-later
#include "writeanswerer.h"

#include "TLabel.h"
#include "gamesession.h"
#include "recall.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>

namespace {

constexpr int kLongest = 120; // no name is longer; more is not an answer

} // namespace

WriteAnswerer::WriteAnswerer(AnswerParts parts) : RecallAnswerer(std::move(parts))
{
    line_ = new QLineEdit(band());
    line_->setObjectName(QStringLiteral("nom_ecrit"));
    line_->setMaxLength(kLongest);
    QFont f = line_->font();
    f.setPixelSize(16);
    line_->setFont(f);
    send_ = new QPushButton(band());
    send_->setObjectName(QStringLiteral("repondre"));
    send_->setAutoDefault(false);
    line_->installEventFilter(this);
    connect(line_, &QLineEdit::returnPressed, this, &WriteAnswerer::give);
    connect(send_, &QPushButton::clicked, this, &WriteAnswerer::give);
    retranslate();
    stopAsking();
}

// The line keeps what Alt types; the board's access letters ("Je passe", "Voir"...) work from it
// with Alt, as from anywhere on the board.
bool WriteAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == line_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int k = key->key();
        if ((key->modifiers() & ~Qt::ShiftModifier) == Qt::AltModifier && k > 0 && k < 0x110000 && QChar::isLetter(char32_t(k))) {
            QCoreApplication::sendEvent(parts().board, event);
            return true;
        }
    }
    return RecallAnswerer::eventFilter(watched, event);
}

void WriteAnswerer::retranslateControls()
{
    place(line_, {5, 8, 330, 28});
    place(send_, {342, 8, 110, 28});
    send_->setText(tr("Répondre"));
    line_->setAccessibleName(tr("Nom à écrire"));
    line_->setPlaceholderText(tr("Écrire le nom, puis Entrée"));
    if (suggesting_ && names_)
        offerNames(); // in the language shown
}

void WriteAnswerer::setSuggesting(bool on)
{
    suggesting_ = on;
    if (on) {
        if (asked())
            offerNames(); // else at the next question: nothing of it before the first frame
    } else {
        line_->setCompleter(nullptr); // kept for the next time: its list is a window of its own
    }
}

void WriteAnswerer::offerNames()
{
    const GameSession &s = *parts().session;
    QStringList list;
    for (const std::string &name : quiz::recall::suggestions(s.questionKind(), s.edition(), s.language()))
        list << QString::fromStdString(name);
    if (!names_) {
        names_ = new QCompleter(line_);
        names_->setCaseSensitivity(Qt::CaseInsensitive);
        names_->setFilterMode(Qt::MatchContains);
        names_->setModel(new QStringListModel(names_));
        // The list is a popup of its own: a scroll bar's menu would open a second one over it.
        for (QScrollBar *bar : {names_->popup()->verticalScrollBar(), names_->popup()->horizontalScrollBar()})
            bar->setContextMenuPolicy(Qt::NoContextMenu);
    }
    if (line_->completer() != names_)
        line_->setCompleter(names_);
    static_cast<QStringListModel *>(names_->model())->setStringList(list);
}

void WriteAnswerer::ask(int)
{
    line_->setEnabled(true);
    send_->setEnabled(true);
    if (suggesting_)
        offerNames(); // the kind, the edition or the language may have changed
    line_->clear();
    line_->setFocus(Qt::OtherFocusReason);
}

void WriteAnswerer::stopAsking()
{
    line_->clear();
    line_->setEnabled(false);
    send_->setEnabled(false);
}

void WriteAnswerer::give()
{
    const QString text = line_->text().trimmed();
    if (!asked() || text.isEmpty())
        return; // nothing written is no answer; "Je passe" passes
    const GameSession &s = *parts().session;
    const QByteArray utf8 = text.toUtf8();
    const quiz::recall::Judgement j = quiz::recall::judge(std::string_view(utf8.constData(), std::size_t(utf8.size())),
                                                         asked(), s.questionKind(), s.edition(), s.language());
    const QString shown = QString::fromStdString(j.shown);
    QString note;
    switch (j.verdict) {
    case quiz::recall::Verdict::RightSpelling:
        note = tr("Orthographe : %1").arg(shown);
        break;
    case quiz::recall::Verdict::RightOtherLanguage:
        note = tr("En français : %1").arg(shown);
        break;
    case quiz::recall::Verdict::Right:
    case quiz::recall::Verdict::Wrong:
        break;
    }
    line_->clear();
    answer(j.verdict != quiz::recall::Verdict::Wrong, tr("Écrit : %1.").arg(text), note);
}
