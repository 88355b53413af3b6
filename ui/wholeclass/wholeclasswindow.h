// SPDX-License-Identifier: GPL-3.0-or-later
// The whole class's window: the map at the largest scale a drawing of it exists for that fits
// the screen, drawn one map pixel to one device pixel, with the game's dots and names; beside
// it the question in large letters, the counters, and two teams taking turns, each with its
// score. Everything follows the game session, as the board does; a dot answers through it.
//
// Keys: the arrows move the ring from dot to dot, Enter answers; the letters of "Commencer",
// "Je passe" and "Voir" press them; F2 says the question, the score and whose turn it is;
// Esc goes back to the board.
#pragma once

#include "countries.h"
#include "game.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>

class Announcer;
class DotNavigator;
class GameSession;
class QLabel;
class QPushButton;
class TShape;

namespace wholeclass {

// How the map fits a screen of this many device pixels: the drawing's scale (1, 2 or 3) and
// how many device rows of sea are left off above it. Every dot stays in view; a few rows of sea
// above and below may not.
struct Fit {
    int scale = 1;
    int cropTop = 0;
    bool operator==(const Fit &) const = default;
};
Fit fit(QSize screenPixels, qreal ratio);

} // namespace wholeclass

class WholeClassMap;

class WholeClassWindow : public QWidget {
    Q_OBJECT
public:
    explicit WholeClassWindow(GameSession &session);
    ~WholeClassWindow() override;

    // Full screen on this screen, the teams' scores kept if the game is the one they played.
    void showOn(QScreen *screen);

    wholeclass::Fit fitted() const { return fit_; }
    QWidget *map() const;
    TShape *dot(int n) const { return dots_[std::size_t(n)]; }
    QLabel *nameLabel(int n) const { return names_[std::size_t(n)]; }
    QLabel *question() const { return question_; }
    QPushButton *startButton() const { return start_; }
    QPushButton *passButton() const { return pass_; }
    QPushButton *showButton() const { return show_; }
    DotNavigator *keys() const { return keys_; }
    Announcer *announcer() const { return announcer_.get(); }

    // The team whose turn it is (0 or 1) and each team's right answers in the game.
    int turn() const { return turn_; }
    int score(int team) const { return scores_[std::size_t(team)]; }
    // Who won the game just ended, as shown: "L'Équipe 1 gagne, 12 à 9 !", or the draw.
    QString outcome() const;

signals:
    // Esc, or the window closed: the board is wanted back.
    void leaving();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void place();
    void showMap();
    void follow();
    void followTeams();
    void retranslate();
    void gameStarted();
    void answered(quiz::Outcome outcome);
    QString teamName(int team) const;
    QString moveWords() const;

    GameSession &session_;
    wholeclass::Fit fit_;
    qreal ratio_ = 1;
    WholeClassMap *map_ = nullptr;
    std::array<TShape *, quiz::kMaxCountry + 1> dots_{};
    std::array<QLabel *, quiz::kMaxCountry + 1> names_{};
    QLabel *question_ = nullptr, *progress_ = nullptr, *counters_ = nullptr, *result_ = nullptr;
    QLabel *flag_ = nullptr, *turnLine_ = nullptr, *keysHint_ = nullptr;
    std::array<QLabel *, 2> teams_{};
    QPushButton *start_ = nullptr, *pass_ = nullptr, *show_ = nullptr, *back_ = nullptr;
    DotNavigator *keys_ = nullptr;
    std::unique_ptr<Announcer> announcer_;
    // The teams count the games played here: the one they count, and the session's latest.
    int game_ = 0, counted_ = -1;
    int turn_ = 0;
    std::array<int, 2> scores_{};
    quiz::Outcome lastOutcome_ = quiz::Outcome::Passed;
    bool lastWasMine_ = false; // the last answer was counted here, for what is said of it
    int lastTeam_ = 0;
};
