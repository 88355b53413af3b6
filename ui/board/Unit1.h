// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the map board, its controls and the ways out of the quiz. It builds its controls
// and shows what the game session tells it (it is the session's Board); the session and the
// features it plays with are made by the program (app/quelmar.h) and handed to it by play().
#pragma once

#include "board.h"
#include "countries.h"
#include "game.h"

#include <QWidget>

#include <array>
#include <memory>

class Announcer;
class Answerer;
class Asker;
class CapitalMarks;
class Classroom;
class DotNavigator;
class ExploreCard;
class Explorer;
class FlagPicture;
class QuestionMenu;
class GameSession;
class Learning;
class PopupMenu;
class QAction;
class RegionMenu;
class TButton;
class TImage;
class TLabel;
class TShape;
namespace quiz {
class Quiz;
}

class TForm1 : public QWidget, public quiz::Board {
    Q_OBJECT
public:
    // Start-up may build the window before its pictures are decoded, and give them afterwards
    // with showPictures(); otherwise the window reads them itself. The controls are made for
    // the edition the game will start in.
    enum class Pictures { Now, Later };
    explicit TForm1(quiz::Edition edition, Pictures pictures = Pictures::Now, QWidget *parent = nullptr);
    ~TForm1() override;

    // What the window plays with, made by whoever builds it; each outlives the window's use of it.
    struct Parts {
        GameSession &session;
        Learning &learning;
        Classroom &classroom;
        Announcer &announcer;
    };
    // Builds the popup menu and the keyboard's answers over them, follows the session, and
    // prepares the game (FormCreate). Once.
    void play(const Parts &parts);

    // The game the window shows and plays; what it tells, the window follows.
    GameSession &session() { return *session_; }
    const quiz::Quiz &game() const;
    quiz::Edition edition() const;
    // The map, the logo and the close glyph drawn for the screen's pixel ratio (again when it changed).
    void showPictures();

    TShape *dot(int n) const;
    TLabel *nameLabel(int n) const;

    // Controls, named as they are looked up.
    TImage *Image1 = nullptr;          // the map
    TImage *Logo = nullptr;            // opens the About window
    TLabel *question = nullptr;        // "Où est le Niger ?"
    TLabel *pays_a_voir = nullptr;     // beside "Voir": the question while the show runs
    TLabel *essai = nullptr;           // the game's number, "essai n°"
    TLabel *messageerreur = nullptr, *Nbrerreur = nullptr;   // the errors' caption and count
    TLabel *messagereussi = nullptr, *Nbrreussi = nullptr;   // the right answers' caption and count
    TLabel *Label1 = nullptr;          // "Pour répondre, cliquer sur les points", with Shape1
    TLabel *Label2 = nullptr;          // the legend of lime (Shape3): a right answer
    TLabel *Label3 = nullptr;          // the legend of red (Shape4): an answer the computer gave
    TLabel *Label4 = nullptr;          // the web address, a link
    TShape *Shape1 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr; // the legend's white, lime and red dots
    TButton *re_commencer = nullptr;   // "&Commencer"
    TButton *boutonPasse = nullptr;    // "Je &passe"
    TButton *boutonVoir = nullptr;     // "&Voir ---->"
    TButton *BitBtn1 = nullptr;        // "&Fermer": ends the program
    TButton *Button1 = nullptr;        // "À propos...": the About window
    PopupMenu *PopupMenu1 = nullptr;   // the right button's and the menu key's menu
    // Its entries.
    QAction *Aide1 = nullptr;
    QAction *Rejouer1 = nullptr; // practise the countries the last finished game missed
    QAction *Afrique1993 = nullptr, *AfriqueToday = nullptr; // the two editions, one checked
    RegionMenu *Region1 = nullptr; // the whole continent or one region, one checked
    QuestionMenu *Questions1 = nullptr; // the countries, their capitals or their flags, one checked
    QAction *Clavier1 = nullptr; // "Répondre au clavier": arrows and Enter answer
    QAction *Score1 = nullptr; // F2: the question and the score, spoken
    // The parts handed by play(); null before.
    Learning *learning = nullptr;   // the record, the review and the progress window
    Classroom *classroom = nullptr; // the class on the school's server
    Announcer *announcer = nullptr; // what a screen reader hears of the game
    DotNavigator *keys() const { return keys_; }
    // The capitals' marks, made the first time capitals are asked; null before.
    CapitalMarks *capitalMarks() const;
    // The flag of a flag question, made with the first one; null before.
    FlagPicture *flag() const;
    // "Explorer la carte": while it is on, a dot shows its country's card and answers nothing.
    QAction *Explorer1 = nullptr;
    bool exploring() const;
    // How the question put is answered: null before play().
    Answerer *answerer() const { return answerer_; }
    ExploreCard *card() const;
    // The first frame is out, and with it the opening of the record that start-up put off.
    bool drawn() const { return drawn_; }

    // Event handlers.
    void FormCreate();
    void re_commencerClick();
    void spMouseUp(int country);
    void boutonPasseClick();
    void boutonVoirClick();
    void Aide1Click();
    void Label4Click();
    void LogoClick();
    void Button1Click();

    // Board
    void setDotColour(int country, quiz::Rgb colour) override;
    void setNameShown(int country, bool shown) override;
    void setDotsEnabled(bool enabled) override;
    void setDotInGame(int country, bool inGame) override;
    void setQuestionLine(std::string_view utf8) override;
    void setQuestionShown(bool shown) override;
    void setCountryText(std::string_view utf8) override;
    void setCountryShown(bool shown) override;
    void setErrorCount(std::int32_t errors) override;
    void setRightCount(std::int32_t rights) override;
    void setScoreShown(bool shown) override;
    void setGameCount(std::string_view utf8) override;
    void setStartCaption(std::string_view utf8) override;
    void setPassEnabled(bool enabled) override;
    void setShowEnabled(bool enabled) override;
    void setPracticeAvailable(bool available) override;

    // The country of a dot of this window; 0 for any other widget.
    int countryOf(const QWidget *w) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildControls();
    void retranslateLabels();
    void placeRows();
    void retranslateButtons();
    void retranslateNames();
    void makeDot(int n);
    void makeName(int n);
    void enableButton(TButton *button, bool enabled);

    void followDot(int n);
    void showEditionControls();
    void showQuestionKind(); // the asker of the kind asked takes the board
    void showAnswerWay();    // the answerer of the way chosen takes it too
    void followAnswerer();   // what the board shows of the question, as the answerer needs
    void showNames();        // ... and names the countries its way, in the game's language
    void setExploring(bool on);
    void showMap();
    void keepOnScreen();
    void followGame(); // the keyboard's answers follow the game's phase
    void nameDot(int n); // what a screen reader hears of a dot
    Asker *askerFor(quiz::QuestionKind kind);
    Answerer *answererFor(quiz::AnswerWay way);

    QMetaObject::Connection screenWatch_;
    qreal picturesRatio_ = 0; // the ratio the pictures were drawn for; 0 before the first
    std::array<TShape *, quiz::kMaxCountry + 1> dots_{};
    std::array<TLabel *, quiz::kMaxCountry + 1> names_{};
    std::array<bool, quiz::kMaxCountry + 1> outside_{}; // a dot outside the region played
    bool dotsEnabled_ = true;
    bool drawn_ = false; // the first frame is out
    quiz::Edition builtFor_; // the edition the controls were made for, until the session tells
    DotNavigator *keys_ = nullptr;
    // One asker a kind of question, each made when its kind is first asked; one holds the board.
    std::array<std::unique_ptr<Asker>, quiz::kQuestionKinds.size()> askers_;
    Asker *asker_ = nullptr;
    // Likewise one answerer a way of answering.
    std::array<std::unique_ptr<Answerer>, quiz::kAnswerWays.size()> answerers_;
    Answerer *answerer_ = nullptr;
    std::unique_ptr<Explorer> explorer_;
    bool built_ = false;   // every control exists
    bool renamed_ = false; // the names left the captions and places they were made with
    bool passWasEnabled_ = false, showWasEnabled_ = false;
    bool questionShown_ = false, countryShown_ = false; // as the rules last told
    GameSession *session_ = nullptr;
};

extern TForm1 *Form1;
