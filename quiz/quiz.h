// The game: its state, the board operations and the four player actions.
#pragma once

#include "board.h"
#include "countries.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quiz {

class Quiz {
public:
    explicit Quiz(Board &board);

    // Fills the question texts and zeroes the game counter; run once when the window exists.
    void FormCreate();

    // Player actions.
    void re_commencerClick();
    void spMouseUp(std::string_view dotName);
    void boutonPasseClick();
    void boutonVoirClick();

    // Board operations.
    void Pays_Suivant();
    void erreur();
    void raz();
    void montrer_les_noms();
    void si_faux();

    // Where each new order's seed comes from; the clock unless a test replays a game.
    void setSeedSource(std::function<std::uint64_t()> source);

    static std::string dotName(int n) { return "sp" + std::to_string(n); }
    static std::string labelName(int n) { return "lp" + std::to_string(n); }
    // The country number written after "sp"; 0 when the name is not a dot's.
    static int dotNumber(std::string_view name);

    // State of the run, indexed from 1 like the country numbers (entry 0 unused).
    std::array<std::string, kCountryCount + 1> pays{};
    std::array<std::int32_t, kCountryCount + 1> ordre{};
    std::array<bool, kCountryCount + 1> noms_montres{};
    std::int32_t rang = 0;
    std::int32_t nbr_erreurs = 0;
    std::int32_t num_essai = 0;
    std::int32_t nbr_reussites = 0;

    static constexpr std::int32_t kFree = kCountryCount + 1; // empty slot while drawing an order

private:
    void drawOrder();
    void setAllDotsEnabled(bool enabled);
    void finishGame();
    void countGame(const char *prefix);
    int asked() const { return ordre[static_cast<std::size_t>(rang)]; }

    Board &board_;
    std::function<std::uint64_t()> seedSource_;
};

} // namespace quiz
