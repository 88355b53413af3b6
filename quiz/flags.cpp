// SPDX-License-Identifier: GPL-3.0-or-later
#include "flags.h"

#include "countries.h"

#include <array>

namespace quiz {
namespace {

struct Flag {
    int number;
    std::string_view code;
    std::string_view description; // UTF-8
};

// In country-number order. Sudan's flag is today's in both editions (it has not changed since
// 1970); Swaziland's is Eswatini's. The descriptions follow the drawings from the hoist (left).
constexpr std::array<Flag, kMaxCountry> kFlags{{
    {1, "ne", "trois bandes horizontales : orange, blanc, vert ; un disque orange au centre"},
    {2, "bw", "bleu clair ; au milieu, une bande horizontale noire bordée de blanc"},
    {3, "ml", "trois bandes verticales : vert, jaune, rouge"},
    {4, "na", "une large bande diagonale rouge bordée de blanc, du bas à gauche au haut à droite ; "
              "en haut à gauche, bleu avec un soleil jaune ; en bas à droite, vert"},
    {5, "cf", "quatre bandes horizontales : bleu, blanc, vert, jaune ; une bande verticale rouge au milieu ; "
              "une étoile jaune en haut à gauche"},
    {6, "lr", "onze bandes horizontales, rouges et blanches ; en haut à gauche, un carré bleu foncé avec "
              "une étoile blanche"},
    {7, "ng", "trois bandes verticales : vert, blanc, vert"},
    {8, "gm", "trois bandes horizontales : rouge, bleu, vert, séparées par deux fines bandes blanches"},
    {9, "za", "un Y couché vert bordé de blanc, ouvert vers la gauche sur un triangle noir bordé de jaune ; "
              "rouge en haut, bleu en bas"},
    {10, "ci", "trois bandes verticales : orange, blanc, vert"},
    {11, "ke", "trois bandes horizontales : noir, rouge, vert, séparées par deux fines bandes blanches ; "
               "au centre, un bouclier rouge, noir et blanc sur deux lances croisées"},
    {12, "td", "trois bandes verticales : bleu foncé, jaune, rouge"},
    {13, "cd", "bleu ciel ; une bande diagonale rouge bordée de jaune, du bas à gauche au haut à droite ; "
               "une étoile jaune en haut à gauche"},
    {14, "sd", "trois bandes horizontales : rouge, blanc, noir ; un triangle vert contre le mât"},
    {15, "dz", "deux bandes verticales : vert, blanc ; au centre, un croissant et une étoile rouges"},
    {16, "ao", "deux bandes horizontales : rouge, noir ; au centre, en jaune, une demi-roue dentée, "
               "une machette et une étoile"},
    {17, "eg", "trois bandes horizontales : rouge, blanc, noir ; un aigle doré au centre"},
    {18, "ly", "trois bandes horizontales : rouge, noir (la plus large), vert ; au centre, un croissant "
               "et une étoile blancs"},
    {19, "dj", "deux bandes horizontales : bleu clair, vert ; un triangle blanc contre le mât, avec une "
               "étoile rouge"},
    {20, "tz", "une bande diagonale noire bordée de jaune, du bas à gauche au haut à droite ; vert en haut "
               "à gauche, bleu en bas à droite"},
    {21, "bi", "une croix blanche en diagonale ; rouge en haut et en bas, vert à gauche et à droite ; "
               "au centre, un disque blanc avec trois étoiles rouges bordées de vert"},
    {22, "rw", "trois bandes horizontales : bleu ciel (la plus large), jaune, vert ; un soleil jaune en "
               "haut à droite"},
    {23, "ma", "rouge ; au centre, une étoile verte à cinq branches, d'un trait entrelacé"},
    {24, "ls", "trois bandes horizontales : bleu, blanc (la plus large), vert ; un chapeau pointu noir "
               "au centre"},
    {25, "gq", "trois bandes horizontales : vert, blanc, rouge ; un triangle bleu contre le mât ; "
               "au centre, des armoiries avec un arbre et six étoiles"},
    {26, "zw", "sept bandes horizontales : vert, jaune, rouge, noir, rouge, jaune, vert ; un triangle "
               "blanc bordé de noir contre le mât, avec une étoile rouge et un oiseau jaune"},
    {27, "zm", "vert ; en bas à droite, trois bandes verticales : rouge, noir, orange ; au-dessus, "
               "un aigle orange aux ailes ouvertes"},
    {28, "mw", "trois bandes horizontales : noir, rouge, vert ; un soleil levant rouge sur le noir"},
    {29, "sz", "bandes horizontales : bleu, jaune, une large bande rouge, jaune, bleu ; au centre, "
               "un bouclier noir et blanc couché sur deux lances"},
    {30, "mg", "une bande verticale blanche contre le mât ; deux bandes horizontales : rouge, vert"},
    {31, "mz", "trois bandes horizontales : vert, noir, jaune, séparées par deux fines bandes blanches ; "
               "un triangle rouge contre le mât, avec une étoile jaune, un livre, un fusil et une houe"},
    {32, "so", "bleu ciel ; une grande étoile blanche au centre"},
    {33, "er", "un triangle rouge du mât jusqu'à la pointe droite ; vert en haut, bleu clair en bas ; "
               "dans le triangle, une couronne de feuilles et une branche dorées"},
    {34, "et", "trois bandes horizontales : vert, jaune, rouge ; au centre, un disque bleu avec une étoile "
               "jaune et des rayons"},
    {35, "ug", "six bandes horizontales : noir, jaune, rouge, noir, jaune, rouge ; au centre, un disque "
               "blanc avec un oiseau à huppe, une grue"},
    {36, "mr", "vert, bordé en haut et en bas d'une bande rouge ; au centre, un croissant jaune ouvert "
               "vers le haut sous une étoile jaune"},
    {37, "cm", "trois bandes verticales : vert, rouge, jaune ; une étoile jaune au centre"},
    {38, "tn", "rouge ; au centre, un disque blanc avec un croissant et une étoile rouges"},
    {39, "cg", "une bande diagonale jaune, du bas à gauche au haut à droite ; vert en haut à gauche, "
               "rouge en bas à droite"},
    {40, "gw", "une bande verticale rouge contre le mât, avec une étoile noire ; deux bandes horizontales : "
               "jaune, vert"},
    {41, "gn", "trois bandes verticales : rouge, jaune, vert"},
    {42, "sl", "trois bandes horizontales : vert, blanc, bleu"},
    {43, "ga", "trois bandes horizontales : vert, jaune, bleu"},
    {44, "tg", "cinq bandes horizontales, vertes et jaunes ; en haut à gauche, un carré rouge avec une "
               "étoile blanche"},
    {45, "gh", "trois bandes horizontales : rouge, jaune, vert ; une étoile noire au centre"},
    {46, "bj", "une bande verticale verte contre le mât ; deux bandes horizontales : jaune, rouge"},
    {47, "bf", "deux bandes horizontales : rouge, vert ; une étoile jaune au centre"},
    {48, "sn", "trois bandes verticales : vert, jaune, rouge ; une étoile verte au centre"},
    {49, "st", "trois bandes horizontales : vert, jaune (la plus large), vert ; un triangle rouge contre "
               "le mât ; deux étoiles noires sur le jaune"},
    {50, "km", "quatre bandes horizontales : jaune, blanc, rouge, bleu ; un triangle vert contre le mât, "
               "avec un croissant blanc et quatre étoiles blanches"},
    {51, "sc", "cinq rayons qui partent du coin en bas à gauche : bleu, jaune, rouge, blanc, vert"},
    {52, "mu", "quatre bandes horizontales : rouge, bleu, jaune, vert"},
    {53, "cv", "bleu foncé ; sous le milieu, trois fines bandes horizontales : blanc, rouge, blanc ; "
               "un cercle de dix étoiles jaunes, vers la gauche"},
    {54, "ss", "trois bandes horizontales : noir, rouge, vert, séparées par deux fines bandes blanches ; "
               "un triangle bleu contre le mât, avec une étoile jaune"},
}};

constexpr bool numberedInOrder()
{
    for (int i = 0; i < kMaxCountry; ++i)
        if (kFlags[std::size_t(i)].number != i + 1)
            return false;
    return true;
}
static_assert(numberedInOrder(), "rows must be numbered 1..54 in order");

} // namespace

std::string_view flagCode(int n)
{
    return (n >= 1 && n <= kMaxCountry) ? kFlags[std::size_t(n - 1)].code : std::string_view();
}

std::string_view flagDescription(int n)
{
    return (n >= 1 && n <= kMaxCountry) ? kFlags[std::size_t(n - 1)].description : std::string_view();
}

std::string_view flagDescription(int n, Language language)
{
    const std::span<const char *const> local = localFlagDescriptions(language);
    if (n >= 1 && std::size_t(n) <= local.size())
        return local[std::size_t(n - 1)];
    return flagDescription(n);
}

} // namespace quiz
