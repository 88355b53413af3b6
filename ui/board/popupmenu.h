// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's popup menu, its entries in their order, groups between separators:
//   "Aide" (F1)
//   "Rejouer les pays manqués", "Réviser (N pays)", "Répondre au clavier"
//   the two editions, "Région" >, "Questions" >, "Langue" >, "Explorer la carte", "Toute la classe"
//   "Mes progrès...", "Ma classe..." (a teacher's only), "Imprimer...",
//   "Dire la question et le score" (F2)
// What it chooses goes to the game session (which remembers it), to the language, or, for the
// keyboard and exploring, to whoever listens; the review, the progress and the class entries are
// their features' own, and "Imprimer..." is connected to the print desk by whoever makes both.
#pragma once

#include <QMenu>

class Classroom;
class EditionMenu;
class GameSession;
class LanguageMenu;
class Learning;
class QAction;
class QuestionMenu;
class RegionMenu;

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    // window: where F1 works, whichever control has the focus.
    PopupMenu(QWidget *window, GameSession &session, Learning &learning, Classroom &classroom);

    QAction *Aide1 = nullptr;
    QAction *Rejouer1 = nullptr;  // practise the countries the last finished game missed
    QAction *Clavier1 = nullptr;  // "Répondre au clavier": arrows and Enter answer; remembered
    EditionMenu *editions = nullptr;
    RegionMenu *Region1 = nullptr;
    QuestionMenu *Questions1 = nullptr; // what the questions ask (countries, capitals, flags) and how they are answered
    LanguageMenu *Langue1 = nullptr;    // the desktop's language or one chosen; remembered
    QAction *Explorer1 = nullptr;       // "Explorer la carte": a card for each dot; not remembered
    QAction *Classe1 = nullptr; // "Toute la classe": the game full screen, two teams; the program connects it
    QAction *Imprimer1 = nullptr; // the print window (PrintDesk), for the game's edition and region; the program connects it
    QAction *Score1 = nullptr;    // F2: the question and the score, spoken; the window connects it

    // "Proposer les noms" to the writer: off unless chosen; remembered.
    bool suggestingNames() const;

signals:
    void keyboardAnswersChosen(bool on);
    void suggestNamesChosen(bool on);

protected:
    void changeEvent(QEvent *event) override;

private:
    QAction *addWindowKey(QWidget *window, const QString &name, Qt::Key key);
    void showChoices();
    void retranslate();

    GameSession &session_;
    Learning &learning_;
    Classroom &classroom_;
};
