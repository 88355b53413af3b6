// SPDX-License-Identifier: GPL-3.0-or-later
#include "countries.h"

#include <array>
#include <cassert>

namespace quiz {
namespace {

constexpr auto V = LabelFont::Verdana9;
constexpr auto S = LabelFont::SansSerif11;

// One row per country, in country-number order. Captions break lines at '\r'.
constexpr std::array<Country, kCountryCount> kCountries{{
    { 1, "le Niger ?", "Niger", 279, 142, 269, 134, V, false, false },
    { 2, "le Botswana ?", "Botswana", 384, 449, 368, 440, V, false, false },
    { 3, "le Mali ?", "Mali", 186, 137, 179, 130, V, false, false },
    { 4, "la Namibie ?", "Namibie", 330, 442, 313, 434, V, false, false },
    { 5, "le Centrafrique ?", "Centrafrique", 370, 225, 342, 216, S, false, false },
    { 6, "le Liberia ?", "Liberia", 121, 222, 93, 236, V, false, false },
    { 7, "le Nigeria ?", "Nigeria", 261, 192, 247, 205, V, false, false },
    { 8, "la Gambie ?", "Gambie", 87, 165, 96, 168, V, false, false },
    { 9, "l'Afrique du Sud ?", "Afrique\rdu Sud", 376, 514, 363, 495, V, false, false },
    { 10, "la Côte d'Ivoire ?", "Côte\rd'Ivoire", 155, 221, 139, 201, V, false, false },
    { 11, "le Kenya ?", "Kenya", 493, 262, 482, 277, V, false, false },
    { 12, "le Tchad ?", "Tchad", 351, 154, 337, 145, V, false, false },
    { 13, "la République démocratique du Congo ?", "République\rdémocratique\rdu Congo", 391, 313, 331, 290, V, false, false },
    { 14, "le Soudan ?", "Soudan", 433, 155, 421, 167, V, false, false },
    { 15, "l'Algérie ?", "Algérie", 234, 46, 216, 62, V, false, false },
    { 16, "l'Angola ?", "Angola", 344, 371, 329, 363, V, false, false },
    { 17, "l'Égypte ?", "Égypte", 423, 82, 406, 73, V, false, false },
    { 18, "la Libye ?", "Libye", 339, 56, 329, 69, V, false, false },
    { 19, "Djibouti ?", "Djibouti", 525, 181, 485, 181, V, false, false },
    { 20, "la Tanzanie ?", "Tanzanie", 461, 326, 446, 318, V, false, false },
    { 21, "le Burundi ?", "Burundi", 430, 298, 440, 302, V, false, false },
    { 22, "le Rwanda ?", "Rwanda", 429, 288, 406, 281, V, false, false },
    { 23, "le Maroc ?", "Maroc", 158, 37, 154, 29, V, false, false },
    { 24, "le Lesotho ?", "Lesotho", 411, 497, 402, 488, V, false, false },
    { 25, "la Guinée équatoriale ?", "Guinée\réquatoriale", 278, 261, 182, 244, V, false, false },
    { 26, "le Zimbabwe ?", "Zimbabwe", 428, 412, 404, 422, V, false, false },
    { 27, "la Zambie ?", "Zambie", 400, 386, 388, 378, V, false, false },
    { 28, "le Malawi ?", "Malawi", 458, 376, 436, 387, V, false, false },
    { 29, "le Swaziland ?", "Swaziland", 437, 474, 401, 468, V, false, false },
    { 30, "Madagascar ?", "Madagascar", 556, 420, 528, 431, V, false, false },
    { 31, "le Mozambique ?", "Mozambique", 465, 417, 452, 411, V, false, false },
    { 32, "la Somalie ?", "Somalie", 573, 206, 544, 216, V, false, false },
    { 33, "l'Érythrée ?", "Érythrée", 490, 151, 471, 163, V, false, false },
    { 34, "l'Éthiopie ?", "Éthiopie", 502, 205, 483, 216, V, false, false },
    { 35, "l'Ouganda ?", "Ouganda", 453, 263, 434, 256, V, false, false },
    { 36, "la Mauritanie ?", "Mauritanie", 125, 128, 102, 117, V, false, false },
    { 37, "le Cameroun ?", "Cameroun", 303, 222, 266, 233, V, false, false },
    { 38, "la Tunisie ?", "Tunisie", 276, 12, 259, 25, V, false, false },
    { 39, "le Congo ?", "Congo", 321, 276, 313, 268, V, false, false },
    { 40, "la Guinée-Bissau ?", "Guinée-Bissau", 86, 178, 15, 187, V, false, false },
    { 41, "la Guinée ?", "Guinée", 121, 194, 100, 185, V, false, false },
    { 42, "la Sierra-Leone ?", "Sierra Leone", 106, 205, 43, 209, V, false, false },
    { 43, "le Gabon ?", "Gabon", 289, 275, 274, 285, V, false, false },
    { 44, "le Togo ?", "Togo", 204, 205, 198, 216, V, false, false },
    { 45, "le Ghana ?", "Ghana", 183, 215, 174, 226, V, false, false },
    { 46, "le Bénin ?", "Bénin", 213, 197, 211, 189, V, false, false },
    { 47, "le Burkina ?", "Burkina", 169, 184, 172, 177, V, false, false },
    { 48, "le Sénégal ?", "Sénégal", 90, 154, 82, 147, V, false, false },
    { 49, "Sao Tomé-et-Principe ?", "Sao Tomé-et-Principe", 239, 268, 155, 281, V, true, true },
    { 50, "les Comores ?", "Comores", 533, 367, 524, 358, V, true, false },
    { 51, "les Seychelles ?", "Seychelles", 618, 324, 581, 316, V, true, false },
    { 52, "Maurice ?", "Maurice", 652, 426, 621, 437, V, true, false },
    { 53, "le Cap-Vert ?", "Cap-Vert", 26, 148, 8, 139, V, true, false },
}};

// Today's edition: the design's rows but these. Eswatini keeps Swaziland's dot and label place;
// South Sudan's dot and label were placed by the map generator, clear of every other.
constexpr std::array<Country, 2> kToday{{
    { 29, "l'Eswatini ?", "Eswatini", 437, 474, 401, 468, V, false, false },
    { 54, "le Soudan du Sud ?", "Soudan du Sud", 430, 219, 400, 233, V, false, false },
}};

constexpr bool numberedInOrder()
{
    for (int i = 0; i < kCountryCount; ++i)
        if (kCountries[i].number != i + 1)
            return false;
    return true;
}
static_assert(numberedInOrder(), "rows must be numbered 1..53 in order");

// The regions, each with its countries by number. Sudan is in the north, South Sudan in the
// east and Mauritania in the west, as the standard has them.
struct RegionRow {
    Region region;
    std::string_view key;
    std::array<int, 18> countries; // 0 ends a shorter list
};
constexpr std::array<RegionRow, 5> kRegionTable{{
    // Algeria, Egypt, Libya, Morocco, Sudan, Tunisia
    {Region::North, "north", {14, 15, 17, 18, 23, 38}},
    // Niger, Mali, Liberia, Nigeria, Gambia, Côte d'Ivoire, Mauritania, Guinea-Bissau, Guinea,
    // Sierra Leone, Togo, Ghana, Benin, Burkina Faso, Senegal, Cabo Verde
    {Region::West, "west", {1, 3, 6, 7, 8, 10, 36, 40, 41, 42, 44, 45, 46, 47, 48, 53}},
    // Central African Republic, Chad, DR Congo, Angola, Equatorial Guinea, Cameroon, Congo,
    // Gabon, Sao Tome and Principe
    {Region::Middle, "middle", {5, 12, 13, 16, 25, 37, 39, 43, 49}},
    // Kenya, Djibouti, Tanzania, Burundi, Rwanda, Zimbabwe, Zambia, Malawi, Madagascar,
    // Mozambique, Somalia, Eritrea, Ethiopia, Uganda, Comoros, Seychelles, Mauritius, South Sudan
    {Region::East, "east", {11, 19, 20, 21, 22, 26, 27, 28, 30, 31, 32, 33, 34, 35, 50, 51, 52, kSouthSudan}},
    // Botswana, Namibia, South Africa, Lesotho, Eswatini
    {Region::South, "south", {2, 4, 9, 24, 29}},
}};
constexpr std::string_view kAllKey = "all";

constexpr int regionsHolding(int n)
{
    int k = 0;
    for (const RegionRow &row : kRegionTable)
        for (int c : row.countries)
            k += c == n;
    return k;
}

constexpr bool partitioned()
{
    for (int n = 1; n <= kMaxCountry; ++n)
        if (regionsHolding(n) != 1)
            return false;
    return true;
}
static_assert(partitioned(), "every country must lie in exactly one region");

} // namespace

const Country &country(int n, Edition edition)
{
    if (edition == Edition::Today)
        for (const Country &c : kToday)
            if (c.number == n)
                return c;
    assert(n >= 1 && n <= kCountryCount);
    return kCountries[static_cast<std::size_t>(n - 1)];
}

std::vector<int> editionCountries(Edition edition)
{
    std::vector<int> all;
    for (const Country &c : kCountries)
        all.push_back(c.number);
    if (edition == Edition::Today)
        all.push_back(kSouthSudan);
    return all;
}

namespace {

struct EditionRow {
    Edition edition;
    std::string_view key;
    std::string_view name; // UTF-8
};

constexpr std::array<EditionRow, kEditions.size()> kEditionTable{{
    {Edition::Africa1993, "1993-2011", "Afrique de 1993 à 2011 (53 pays)"},
    {Edition::Today, "today", "Afrique d'aujourd'hui (54 pays)"},
}};

const EditionRow &editionRow(Edition edition)
{
    for (const EditionRow &row : kEditionTable)
        if (row.edition == edition)
            return row;
    return kEditionTable[0];
}

} // namespace

std::string_view editionKey(Edition edition)
{
    return editionRow(edition).key;
}

std::optional<Edition> editionFromKey(std::string_view key)
{
    for (const EditionRow &row : kEditionTable)
        if (row.key == key)
            return row.edition;
    return std::nullopt;
}

std::string_view editionName(Edition edition)
{
    return editionRow(edition).name;
}

Region regionOf(int n)
{
    for (const RegionRow &row : kRegionTable)
        for (int c : row.countries)
            if (c == n && n != 0)
                return row.region;
    assert(false && "a country of no region");
    return Region::All;
}

std::vector<int> regionCountries(Region region, Edition edition)
{
    std::vector<int> list = editionCountries(edition);
    if (region != Region::All)
        std::erase_if(list, [region](int n) { return regionOf(n) != region; });
    return list;
}

std::string_view regionKey(Region region)
{
    for (const RegionRow &row : kRegionTable)
        if (row.region == region)
            return row.key;
    return kAllKey;
}

std::optional<Region> regionFromKey(std::string_view key)
{
    if (key == kAllKey)
        return Region::All;
    for (const RegionRow &row : kRegionTable)
        if (row.key == key)
            return row.region;
    return std::nullopt;
}

} // namespace quiz
