#include "quiz.h"

#include <chrono>
#include <random>

namespace quiz {
namespace {

constexpr std::string_view kStart = "&Commencer";
constexpr std::string_view kRestart = "Re&commencer";
constexpr std::string_view kOver = "Le jeu est terminé.";

std::uint64_t clockSeed()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(mono) << 21);
}

} // namespace

Quiz::Quiz(Board &board) : board_(board), seedSource_(clockSeed) {}

void Quiz::setSeedSource(std::function<std::uint64_t()> source)
{
    seedSource_ = source ? std::move(source) : std::function<std::uint64_t()>(clockSeed);
}

void Quiz::FormCreate()
{
    for (int n = 1; n <= kCountryCount; ++n)
        pays[n] = country(n).question;
    num_essai = 0;
}

int Quiz::dotNumber(std::string_view name)
{
    if (name.size() < 3 || name.size() > 4 || name.substr(0, 2) != "sp")
        return 0;
    int n = 0;
    for (char ch : name.substr(2)) {
        if (ch < '0' || ch > '9')
            return 0;
        n = n * 10 + (ch - '0');
    }
    return (n >= 1 && n <= kCountryCount) ? n : 0;
}

// --- board operations -------------------------------------------------------

void Quiz::Pays_Suivant()
{
    const int c = asked();
    board_.setCaption("pays_a_voir", pays[c]);
    // The two plural island states take "sont"; decided by number, not by text.
    const std::string verb = (c == 50 || c == 51) ? "Où sont " : "Où est ";
    board_.setCaption("question", verb + pays[c]);
    board_.setCaption("Nbrerreur", std::to_string(nbr_erreurs));
    board_.setCaption("Nbrreussi", std::to_string(nbr_reussites));
}

void Quiz::erreur()
{
    ++nbr_erreurs;
    board_.setCaption("Nbrerreur", std::to_string(nbr_erreurs));
    const int c = asked();
    board_.setColour(dotName(c), kRed);
    noms_montres[c] = true;
    montrer_les_noms();
}

void Quiz::raz()
{
    board_.setCaption("Nbrreussi", "0");
    nbr_reussites = 0;
    for (int n = 1; n <= kCountryCount; ++n)
        board_.setColour(dotName(n), kWhite);
    rang = 1;
    nbr_erreurs = 0;
}

void Quiz::montrer_les_noms()
{
    for (int n = 1; n <= kCountryCount; ++n)
        board_.setVisible(labelName(n), noms_montres[n]);
}

void Quiz::si_faux()
{
    erreur();
    if (rang == 1)
        countGame("essai n°");
    ++rang;
    Pays_Suivant();
}

// --- player actions ---------------------------------------------------------

void Quiz::drawOrder()
{
    const std::uint64_t seed = seedSource_();
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    std::mt19937 gen(seq);
    std::uniform_int_distribution<int> draw(0, kCountryCount - 1);
    ordre.fill(kFree);
    ordre[0] = 0;
    for (int a = 1; a <= kCountryCount; ++a) {
        int r;
        do
            r = draw(gen);
        while (ordre[r + 1] != kFree);
        ordre[r + 1] = a;
    }
}

void Quiz::setAllDotsEnabled(bool enabled)
{
    for (int n = 1; n <= kCountryCount; ++n)
        board_.setEnabled(dotName(n), enabled);
}

void Quiz::countGame(const char *prefix)
{
    board_.setEnabled("boutonVoir", false);
    ++num_essai;
    board_.setCaption("essai", prefix + std::to_string(num_essai));
}

void Quiz::finishGame()
{
    board_.setCaption("question", kOver);
    setAllDotsEnabled(false);
    board_.setEnabled("boutonPasse", false);
    board_.setCaption("pays_a_voir", "Fin");
}

void Quiz::re_commencerClick()
{
    drawOrder();
    setAllDotsEnabled(true);
    noms_montres.fill(false);
    board_.setEnabled("boutonPasse", true);
    montrer_les_noms();
    board_.setVisible("question", true);
    board_.setVisible("Label1", true);
    board_.setEnabled("boutonVoir", true);

    if (board_.caption("re_commencer") == kStart) {
        nbr_erreurs = 0;
        rang = 1;
        board_.setCaption("re_commencer", kRestart);
        board_.setVisible("pays_a_voir", true);
        Pays_Suivant();
        for (const char *name : {"messageerreur", "messagereussi", "Nbrerreur", "Nbrreussi"})
            board_.setVisible(name, true);
    } else {
        raz();
        board_.setVisible("pays_a_voir", true);
        Pays_Suivant();
    }
}

void Quiz::spMouseUp(std::string_view dotName_)
{
    if (board_.caption("re_commencer") == kStart) {
        raz();
        return;
    }
    const int k = dotNumber(dotName_);
    // Dots are disabled outside a game's positions; this only guards the array.
    if (k == 0 || rang < 1 || rang > kCountryCount)
        return;
    const int c = asked();

    if (k == c) {
        board_.setColour(dotName(c), kLime);
        if (rang == 1)
            countGame("essai n°");
        ++nbr_reussites;
        board_.setCaption("Nbrreussi", std::to_string(nbr_reussites));
        if (rang == kCountryCount) {
            finishGame();
            rang = kCountryCount + 1;
        } else {
            ++rang;
            Pays_Suivant();
        }
        return;
    }

    if (board_.colour(dotName_) != kWhite)
        return; // that country is already settled in this game
    if (rang < kCountryCount) {
        si_faux();
    } else {
        erreur();
        finishGame();
    }
}

void Quiz::boutonPasseClick()
{
    if (rang < 1 || rang > kCountryCount)
        return;
    if (rang < kCountryCount) {
        if (rang == 1)
            countGame("essai n° ");
        ++rang;
        Pays_Suivant();
    } else {
        board_.setEnabled("boutonVoir", false);
        finishGame();
    }
}

void Quiz::boutonVoirClick()
{
    if (rang < 1 || rang > kCountryCount)
        return;
    setAllDotsEnabled(false);
    board_.setVisible("question", false);
    board_.setVisible("Label1", false);
    erreur();
    board_.setVisible("pays_a_voir", true);
    if (rang == kCountryCount) {
        board_.setVisible("pays_a_voir", false);
        rang = kCountryCount + 1;
        board_.setEnabled("boutonPasse", false);
        board_.setEnabled("boutonVoir", false);
    } else {
        ++rang;
        Pays_Suivant();
    }
}

} // namespace quiz
