// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the map board, its controls and the ways out of the quiz.
#pragma once

#include "board.h"
#include "countries.h"

#include <QWidget>

#include <array>
#include <memory>

class Announcer;
class CapitalMarks;
class DotNavigator;
class ExploreCard;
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
namespace record {
class Record;
}

class TForm1 : public QWidget, public quiz::Board {
    Q_OBJECT
public:
    // Start-up may build the window before its pictures are decoded, and give them afterwards
    // with showPictures(); otherwise the window reads them itself.
    enum class Pictures { Now, Later };
    explicit TForm1(QWidget *parent = nullptr, Pictures pictures = Pictures::Now);
    ~TForm1() override;

    // The game the window shows and plays; what it tells, the window follows.
    GameSession &session() { return *session_; }
    const quiz::Quiz &game() const;
    quiz::Edition edition() const;
    // The map, the logo and the close glyph drawn for the screen's pixel ratio (again when it changed).
    void showPictures();

    // Where F1 looks for the help when the current folder has none, in order; tests may change it.
    static QStringList &helpPlaces();
    // The help to open in the language shown. In French, frenchHelpFile(); in another language,
    // help/quelmar.<key>.txt beside the current folder's Quelmar.txt, beside helpPlaces(), or in
    // /usr/share/quelmar; else the French help.
    static QString helpFile();
    // "Quelmar.txt" in the current folder, else the first of helpPlaces() that exists, else nothing.
    static QString frenchHelpFile();

    TShape *dot(int n) const;
    TLabel *nameLabel(int n) const;

    // Controls, named as they are looked up.
    TImage *Image1 = nullptr;
    TImage *Logo = nullptr;
    TLabel *question = nullptr, *pays_a_voir = nullptr, *essai = nullptr;
    TLabel *messageerreur = nullptr, *Nbrerreur = nullptr, *messagereussi = nullptr, *Nbrreussi = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    TShape *Shape1 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr;
    TButton *re_commencer = nullptr, *boutonPasse = nullptr, *boutonVoir = nullptr;
    TButton *BitBtn1 = nullptr, *Button1 = nullptr;
    PopupMenu *PopupMenu1 = nullptr;
    // Its entries.
    QAction *Aide1 = nullptr;
    QAction *Rejouer1 = nullptr; // practise the countries the last finished game missed
    QAction *Afrique1993 = nullptr, *AfriqueToday = nullptr; // the two editions, one checked
    RegionMenu *Region1 = nullptr; // the whole continent or one region, one checked
    QuestionMenu *Questions1 = nullptr; // the countries, their capitals or their flags, one checked
    QAction *Clavier1 = nullptr; // "Répondre au clavier": arrows and Enter answer
    QAction *Score1 = nullptr; // F2: the question and the score, spoken
    Learning *learning = nullptr; // the record, the review and the progress window
    Announcer *announcer = nullptr; // what a screen reader hears of the game
    DotNavigator *keys() const { return keys_; }
    // The capitals' marks, made the first time capitals are asked; null before.
    CapitalMarks *capitalMarks() const { return marks_; }
    // The flag of a flag question, made with the first one; null before.
    FlagPicture *flag() const { return flag_; }
    // "Explorer la carte": while it is on, a dot shows its country's card and answers nothing.
    QAction *Explorer1 = nullptr;
    bool exploring() const { return exploring_; }
    ExploreCard *card() const { return card_; }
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
    void showQuestionKind(); // the labels name the countries or their capitals
    void showNames();        // ... in the game's language, each at its place
    void keepCapitalsApart();
    void showFlag(int country); // the flag of the question put, 0 for none
    void setExploring(bool on);
    void showMap();
    void keepOnScreen();
    void followGame(); // the keyboard's answers follow the game's phase
    void nameDot(int n); // what a screen reader hears of a dot

    QMetaObject::Connection screenWatch_;
    qreal picturesRatio_ = 0; // the ratio the pictures were drawn for; 0 before the first
    std::array<TShape *, quiz::kMaxCountry + 1> dots_{};
    std::array<TLabel *, quiz::kMaxCountry + 1> names_{};
    std::array<bool, quiz::kMaxCountry + 1> outside_{}; // a dot outside the region played
    bool dotsEnabled_ = true;
    bool drawn_ = false; // the first frame is out
    DotNavigator *keys_ = nullptr;
    CapitalMarks *marks_ = nullptr;
    FlagPicture *flag_ = nullptr;
    ExploreCard *card_ = nullptr;
    bool exploring_ = false;
    bool built_ = false;   // every control exists
    bool renamed_ = false; // the names left the captions and places they were made with
    bool passWasEnabled_ = false, showWasEnabled_ = false;
    // Those who listen to the session go before it.
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<record::Record> record_;
    std::unique_ptr<Learning> learning_;
    std::unique_ptr<Announcer> announcer_;
};

extern TForm1 *Form1;
