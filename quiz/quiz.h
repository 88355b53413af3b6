// SPDX-License-Identifier: GPL-3.0-or-later
// The game: its phase and state, the board operations and the player actions, over any list of
// countries. Country numbers are the keys of everything; positions in a game run from 1.
#pragma once

#include "board.h"
#include "countries.h"
#include "game.h"
#include "names.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

enum class Phase {
    NotStarted, // no game since launch (or since the board changed): every name shown
    Asking,     // a country is asked and the dots take answers
    Showing,    // "Voir" reveals the countries one by one
    Finished,   // the last country of the game is handled; only a start goes on
};

// The state of the run, under the names the rules have always given it. pays and noms_montres
// are indexed by country number, ordre by position (entry 0 unused in both).
struct State {
    std::vector<std::string> pays;
    std::vector<std::int32_t> ordre;
    std::vector<bool> noms_montres;
    std::int32_t rang = 0;
    std::int32_t nbr_erreurs = 0;
    std::int32_t num_essai = 0;
    std::int32_t nbr_reussites = 0;
};

class Quiz {
public:
    // The board's countries are the edition's: every dot the window shows. The start button
    // plays the region's countries among them, all of them by default.
    explicit Quiz(Board &board, Edition edition = Edition::Africa1993, Region region = Region::All);

    // Fills the question texts and zeroes the game counter, and greys the dots outside the
    // region; run once when the window exists.
    void FormCreate();

    // Another edition of the map: its countries and texts, and the board back to its first
    // look (every name shown, no game started); the game counter stays.
    void useEdition(Edition edition);
    Edition edition() const { return edition_; }

    // Another region: the board back to its first look, as for an edition, with the dots
    // outside the region grey; from then on the start button plays the region's countries.
    void useRegion(Region region);
    // The region chosen, which the start button plays.
    Region region() const { return region_; }
    // The region of the game being played (or, before the first game, of the one the start
    // button would play): the chosen region, or All for a game whose list reaches beyond it.
    Region gameRegion() const { return gameRegion_; }

    // What the questions ask of each country: the board back to its first look, as for an
    // edition, with the question texts of that kind.
    void useQuestionKind(QuestionKind kind);
    QuestionKind questionKind() const { return questionKind_; }

    // The language the board is told the game in; changing it tells the board again what it
    // shows, in that language, and leaves the game where it stands. French by default.
    void useLanguage(Language language);
    Language language() const { return language_; }

    // Player actions. Each does nothing in a phase that has no move for it.
    void re_commencerClick();
    void spMouseUp(int country);
    void boutonPasseClick();
    // An answer given otherwise than on a dot (written, or chosen among names): right or not,
    // it ends the question as a click on the right dot or on another one does.
    void answer(bool right);
    void boutonVoirClick();

    // Starts a game over the given countries of the board, as the start button does over all.
    void startGame(const std::vector<int> &countries, GameKind kind = GameKind::Practice);
    // A game over the given countries in a fresh order, as a review.
    void startReview(const std::vector<int> &countries) { startGame(countries, GameKind::Review); }
    GameKind gameKind() const { return kind_; }

    // Who is told of each game's course; none by default.
    void setListener(GameListener *listener) { listener_ = listener; }
    // A game over the countries that the last game played to its end did not see answered
    // right; does nothing when there are none. In a region, the region's dots alone answer.
    void startPractice();
    // Those countries, in the order of the game's list.
    const std::vector<int> &missed() const { return missed_; }

    // The question line that asks for a country: "Où est le Niger ?", in the game's language.
    std::string questionLine(int country) const { return lines_[std::size_t(country)]; }
    // The two island states named in the plural.
    static bool plural(int country) { return country == 50 || country == 51; }

    Phase phase() const { return phase_; }
    // The countries of the game being played, in country-number order as they were handed in.
    const std::vector<int> &gameCountries() const { return list_; }
    const std::vector<int> &boardCountries() const { return board_countries_; }
    // Whether a dot takes part in the game: those of the game's region, all by default.
    bool inGame(int country) const;
    int gameLength() const { return int(list_.size()); }
    // A dot's colour as the rules hold it.
    Rgb couleur(int country) const;

    // Where each new order's seed comes from; the clock unless a test replays a game.
    void setSeedSource(std::function<std::uint64_t()> source);

    // The state, read-only: only the rules' own steps change it.
    const State &state() const { return s_; }

private:
    // Board operations.
    void Pays_Suivant();
    void erreur();
    void raz();
    void montrer_les_noms();
    void si_faux();

    void drawOrder();
    void setColour(int country, Rgb colour);
    void finishGame();
    void answerWrong();
    void endGame();
    void countGame(bool afterPass);
    void tellLine(int country);     // 0: the game is over
    void tellCountry(int country);  // 0: the end
    void tellStart(bool restart);
    void tellCount();
    bool onBoard(int country) const;
    void setArea(Region region);
    void firstLook();
    int asked() const { return s_.ordre[std::size_t(s_.rang)]; }
    bool lastPosition() const { return s_.rang == gameLength(); }

    void fillTexts();
    void tell(Outcome outcome);

    State s_;
    Board &board_;
    Edition edition_;
    Region region_;
    Region gameRegion_ = Region::All;
    std::vector<int> board_countries_;
    std::vector<bool> in_game_; // by country number
    std::vector<int> list_;
    std::vector<int> missed_;
    std::vector<Rgb> colours_;
    Phase phase_ = Phase::NotStarted;
    std::function<std::uint64_t()> seedSource_;
    GameKind kind_ = GameKind::Full;
    QuestionKind questionKind_ = QuestionKind::Countries;
    Language language_ = Language::French;
    std::vector<std::string> lines_; // the question line of each country, by number
    // What the board was last told, to tell it again in another language: a country's line
    // (0: the end's, -1: none), whether the start button says it starts again, and how the
    // game's number was introduced (0: not yet, 1: by an answer, 2: by a pass).
    int lineTold_ = -1, countryTold_ = -1;
    bool restartTold_ = false;
    int countTold_ = 0;
    GameListener *listener_ = nullptr;
};

} // namespace quiz
