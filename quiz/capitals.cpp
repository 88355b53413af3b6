// SPDX-License-Identifier: GPL-3.0-or-later
#include "capitals.h"

#include <array>
#include <cassert>
#include <cmath>

namespace quiz {
namespace {

// The French forms are those of the list of the names of states and capitals that the French
// ministry of foreign affairs keeps and the Journal officiel publishes (the recommendation of
// 24 September 2008, "noms d'États, d'habitants, de capitales", and its update of 21 April 2019),
// which follows the Commission nationale de toponymie. Where a country has more than one seat:
// - South Africa (9): Prétoria, the seat of government, written with its accent as the list
//   writes it; Le Cap (parliament) and Bloemfontein (courts) are named in the help;
// - Benin (46): Porto-Novo, the capital by the constitution, not Cotonou, the seat of government;
// - Côte d'Ivoire (10): Yamoussoukro, the capital since 1983, not Abidjan;
// - Tanzania (20): Dodoma, the capital by law, not Dar es Salaam;
// - Nigeria (7): Abuja, since 1991; Equatorial Guinea (25): Malabo, as in both editions' years;
// - Swaziland and Eswatini (29): Mbabane, the seat of government (Lobamba is the royal and
//   legislative one);
// - Burundi (21): Bujumbura in the 1993-2011 edition, Gitega in today's (the political capital
//   since the law of January 2019).
// Latitudes and longitudes are the cities' centres to a hundredth of a degree.
constexpr std::array<Capital, kCountryCount> kCapitals{{
    {1, "Niamey", 13.51, 2.11},
    {2, "Gaborone", -24.65, 25.91},
    {3, "Bamako", 12.64, -8.00},
    {4, "Windhoek", -22.56, 17.08},
    {5, "Bangui", 4.36, 18.56},
    {6, "Monrovia", 6.30, -10.80},
    {7, "Abuja", 9.06, 7.49, 247, 216},
    {8, "Banjul", 13.45, -16.58},
    {9, "Prétoria", -25.75, 28.19, 358, 495},
    {10, "Yamoussoukro", 6.82, -5.28, 137, 202},
    {11, "Nairobi", -1.29, 36.82},
    {12, "N'Djamena", 12.11, 15.04},
    {13, "Kinshasa", -4.32, 15.31},
    {14, "Khartoum", 15.50, 32.56, 418, 169},
    {15, "Alger", 36.75, 3.06},
    {16, "Luanda", -8.84, 13.23},
    {17, "Le Caire", 30.04, 31.24},
    {18, "Tripoli", 32.89, 13.19},
    {19, "Djibouti", 11.59, 43.15},
    {20, "Dodoma", -6.17, 35.74, 433, 318},
    {21, "Bujumbura", -3.38, 29.36},
    {22, "Kigali", -1.94, 30.06},
    {23, "Rabat", 34.02, -6.84},
    {24, "Maseru", -29.31, 27.48},
    {25, "Malabo", 3.75, 8.78},
    {26, "Harare", -17.83, 31.05},
    {27, "Lusaka", -15.39, 28.32},
    {28, "Lilongwe", -13.96, 33.79, 436, 393},
    {29, "Mbabane", -26.32, 31.14, 405, 464},
    {30, "Antananarivo", -18.88, 47.51, 528, 434},
    {31, "Maputo", -25.97, 32.57},
    {32, "Mogadiscio", 2.05, 45.32, 549, 220},
    {33, "Asmara", 15.32, 38.93, 471, 168},
    {34, "Addis-Abeba", 9.03, 38.74},
    {35, "Kampala", 0.35, 32.58},
    {36, "Nouakchott", 18.09, -15.98},
    {37, "Yaoundé", 3.87, 11.52},
    {38, "Tunis", 36.81, 10.18},
    {39, "Brazzaville", -4.27, 15.28},
    {40, "Bissau", 11.86, -15.60},
    {41, "Conakry", 9.64, -13.58, 100, 186},
    {42, "Freetown", 8.48, -13.23},
    {43, "Libreville", 0.39, 9.45},
    {44, "Lomé", 6.13, 1.22, 207, 216},
    {45, "Accra", 5.60, -0.19, 174, 224},
    {46, "Porto-Novo", 6.50, 2.60, 225, 192},
    {47, "Ouagadougou", 12.37, -1.52, 172, 161},
    {48, "Dakar", 14.69, -17.44},
    {49, "Sao Tomé", 0.34, 6.73},
    {50, "Moroni", -11.70, 43.26},
    {51, "Victoria", -4.62, 55.45},
    {52, "Port-Louis", -20.16, 57.50, 615, 446},
    {53, "Praia", 14.93, -23.51},
}};

// Today's edition: the design's rows but these.
constexpr std::array<Capital, 2> kToday{{
    {21, "Gitega", -3.43, 29.92},
    {kSouthSudan, "Djouba", 4.85, 31.58},
}};

constexpr bool numberedInOrder()
{
    for (int i = 0; i < kCountryCount; ++i)
        if (kCapitals[std::size_t(i)].number != i + 1)
            return false;
    return true;
}
static_assert(numberedInOrder(), "rows must be numbered 1..53 in order");

// The generator's constants (tools/mapgen/mapgen.py).
constexpr double kLon0 = 23.407;
constexpr double kScaleX = 454.079, kOriginX = 381.463;
constexpr double kScaleY = 438.391, kOriginY = 282.5;
constexpr double kDegree = 3.14159265358979323846 / 180;

} // namespace

std::span<const Capital> capitalRows(Edition edition)
{
    if (edition == Edition::Today)
        return kToday;
    return kCapitals;
}

const Capital &capital(int n, Edition edition)
{
    if (edition == Edition::Today)
        for (const Capital &c : kToday)
            if (c.number == n)
                return c;
    assert(n >= 1 && n <= kCountryCount);
    return kCapitals[std::size_t(n - 1)];
}

std::string_view capitalName(int n, Edition edition)
{
    return capital(n, edition).name;
}

std::pair<int, int> capitalLabelPlace(int n, Edition edition)
{
    if (const Capital &c = capital(n, edition); c.labelLeft || c.labelTop)
        return {c.labelLeft, c.labelTop};
    const Country &c = country(n, edition);
    return {c.labelLeft, c.labelTop};
}

MapPoint mapPoint(double latitude, double longitude)
{
    const double lambda = (longitude - kLon0) * kDegree;
    const double phi = latitude * kDegree;
    const double k = std::sqrt(2.0 / (1.0 + std::cos(phi) * std::cos(lambda)));
    return {kScaleX * k * std::cos(phi) * std::sin(lambda) + kOriginX, kOriginY - kScaleY * k * std::sin(phi)};
}

MapPoint capitalPlace(int n, Edition edition)
{
    const Capital &c = capital(n, edition);
    return mapPoint(c.latitude, c.longitude);
}

} // namespace quiz
