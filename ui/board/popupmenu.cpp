// SPDX-License-Identifier: GPL-3.0-or-later
#include "popupmenu.h"

#include "choices.h"
#include "classroom.h"
#include "editionmenu.h"
#include "flagdrawings.h"
#include "gamesession.h"
#include "homework.h"
#include "languagemenu.h"
#include "languages.h"
#include "learning.h"
#include "questionmenu.h"
#include "regionmenu.h"

#include <QAction>
#include <QEvent>

// An entry whose key works whichever control of the window has the focus.
QAction *PopupMenu::addWindowKey(QWidget *window, const QString &name, Qt::Key key)
{
    auto *entry = new QAction(window);
    entry->setObjectName(name);
    entry->setShortcut(QKeySequence(key));
    entry->setShortcutContext(Qt::WindowShortcut);
    addAction(entry);
    window->addAction(entry);
    return entry;
}

PopupMenu::PopupMenu(QWidget *window, GameSession &session, Learning &learning, Classroom &classroom)
    : QMenu(window), session_(session), learning_(learning), classroom_(classroom)
{
    setObjectName(QStringLiteral("PopupMenu1"));
    setToolTipsVisible(true); // an entry that cannot be chosen says why
    Aide1 = addWindowKey(window, QStringLiteral("Aide1"), Qt::Key_F1);
    // The pupil's work due first heads the menu, after the help, while there is some.
    const auto placeWork = [this, work = classroom.homeworkAction()] {
        removeAction(work);
        if (work->isVisible())
            insertAction(actions().value(1), work);
    };
    connect(&classroom.homework(), &Homework::workChanged, this, placeWork);

    // Beyond the design: practice, review and the keyboard; then the editions and the regions;
    // then the progress, each group between separators.
    addSeparator();
    Rejouer1 = addAction(QString());
    Rejouer1->setObjectName(QStringLiteral("Rejouer1"));
    Rejouer1->setEnabled(false);
    connect(Rejouer1, &QAction::triggered, &session, &GameSession::practise);
    addAction(learning.reviewAction());
    connect(this, &QMenu::aboutToShow, &learning, &Learning::refreshReview);
    Clavier1 = addAction(QString());
    Clavier1->setObjectName(QStringLiteral("Clavier1"));
    Clavier1->setCheckable(true);
    Clavier1->setChecked(choices::keyboardAnswers());
    connect(Clavier1, &QAction::toggled, this, [this](bool on) {
        emit keyboardAnswersChosen(on);
        choices::setKeyboardAnswers(on); // a file that cannot be written loses only the remembering
    });

    addSeparator();
    editions = new EditionMenu(this);
    addActions(editions->actions());
    connect(editions, &EditionMenu::chosen, &session, &GameSession::chooseEdition);
    Region1 = new RegionMenu(this);
    addMenu(Region1);
    connect(Region1, &RegionMenu::chosen, &session, &GameSession::chooseRegion);
    Questions1 = new QuestionMenu(this);
    addMenu(Questions1);
    connect(Questions1, &QuestionMenu::chosen, &session, &GameSession::chooseQuestionKind);
    connect(&session, &GameSession::questionKindChosen, this, &PopupMenu::showChoices);
    connect(Questions1, &QuestionMenu::wayChosen, &session, &GameSession::chooseAnswerWay);
    connect(&session, &GameSession::answerWayChosen, this, &PopupMenu::showChoices);
    Questions1->suggestEntry()->setChecked(choices::suggestNames());
    connect(Questions1->suggestEntry(), &QAction::toggled, this, [this](bool on) {
        choices::setSuggestNames(on); // a file that cannot be written loses only the remembering
        emit suggestNamesChosen(on);
    });
    Langue1 = new LanguageMenu(this);
    addMenu(Langue1);
    Langue1->showChoice(choices::language());
    connect(Langue1, &LanguageMenu::chosen, this, [](std::optional<quiz::Language> language) {
        choices::setLanguage(language); // a file that cannot be written loses only the remembering
        languages::apply(language.value_or(languages::desktop()));
    });
    Explorer1 = addAction(QString());
    Explorer1->setObjectName(QStringLiteral("Explorer1"));
    Explorer1->setCheckable(true);
    Classe1 = addAction(QString());
    Classe1->setObjectName(QStringLiteral("Classe1"));
    // Whether the flags are installed is asked when the menu opens, never at start-up.
    connect(this, &QMenu::aboutToShow, this, [this] {
        QAction *flagsEntry = Questions1->entry(quiz::QuestionKind::Flags);
        const bool there = flagdrawings::available();
        flagsEntry->setEnabled(there);
        flagsEntry->setStatusTip(there ? QString() : flagdrawings::unavailableReason());
        flagsEntry->setToolTip(flagsEntry->statusTip());
    });
    connect(&session, &GameSession::editionChosen, this, &PopupMenu::showChoices);
    connect(&session, &GameSession::regionChosen, this, &PopupMenu::showChoices);
    showChoices();
    placeWork();

    addSeparator();
    addAction(learning.progressAction());
    addAction(classroom.classAction()); // shown for a teacher only
    Imprimer1 = addAction(QString());
    Imprimer1->setObjectName(QStringLiteral("Imprimer1"));

    // Beyond the design: a screen reader's way to hear the question and the score again, last.
    Score1 = addWindowKey(window, QStringLiteral("Score1"), Qt::Key_F2);
    retranslate();
}

void PopupMenu::retranslate()
{
    Aide1->setText(tr("Aide"));
    Rejouer1->setText(tr("Rejouer les pays manqués"));
    Clavier1->setText(tr("Répondre au clavier"));
    Explorer1->setText(tr("Explorer la carte"));
    Classe1->setText(tr("Toute la classe"));
    Imprimer1->setText(tr("Imprimer..."));
    Score1->setText(tr("Dire la question et le score"));
    editions->retranslate();
    learning_.retranslate();
    classroom_.retranslate();
}

void PopupMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void PopupMenu::showChoices()
{
    editions->showChoice(session_.edition());
    Region1->showChoice(session_.edition(), session_.region());
    Questions1->showChoice(session_.questionKind());
    Questions1->showWay(session_.answerWay());
}

bool PopupMenu::suggestingNames() const
{
    return Questions1->suggestEntry()->isChecked();
}
