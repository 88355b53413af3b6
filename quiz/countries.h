// SPDX-License-Identifier: GPL-3.0-or-later
// The countries of the quiz: question text, map caption, dot and label places.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace quiz {

constexpr int kCountryCount = 53; // the design's edition
constexpr int kMaxCountry = 54;   // the largest country number of any edition

enum class LabelFont { Verdana9, SansSerif11 };

struct Country {
    int number;              // the key of the country's dot and name everywhere
    const char *question;    // UTF-8, e.g. "le Niger ?"
    const char *caption;     // UTF-8, lines separated by '\r'
    int dotLeft, dotTop;     // dot rectangle 9 x 17, circle centre at (dotLeft+4, dotTop+8)
    int labelLeft, labelTop;
    LabelFont font;
    bool bold;
    bool aquaBox;            // label paints an aqua box behind its text
};

// The two maps of Africa: the design's, from 1993 to 2011, the default; and today's, with
// South Sudan (54) apart from Sudan and Swaziland named Eswatini.
enum class Edition { Africa1993, Today };
constexpr std::array<Edition, 2> kEditions{Edition::Africa1993, Edition::Today};
constexpr int kSouthSudan = 54;

// An edition's name in files that outlive a run ("1993-2011", "today"), and back; nothing for
// a name that is none.
std::string_view editionKey(Edition edition);
std::optional<Edition> editionFromKey(std::string_view key);
// An edition's name as the menus and windows give it, in UTF-8: "Afrique d'aujourd'hui (54 pays)".
std::string_view editionName(Edition edition);

// n in 1..53 (1..54 in today's edition); the design's row by default.
const Country &country(int n, Edition edition = Edition::Africa1993);

// The countries of an edition, in number order.
std::vector<int> editionCountries(Edition edition);

// The five subregions of Africa of the United Nations' statistical standard, and the whole
// continent, the default. Every country of each edition lies in exactly one of the five.
enum class Region { All, North, West, Middle, East, South };
constexpr std::array<Region, 6> kRegions{Region::All, Region::North, Region::West,
                                         Region::Middle, Region::East, Region::South};

// The region of country n: one of the five, never All.
Region regionOf(int n);
// The countries of a region in an edition, in number order; All gives the edition's.
std::vector<int> regionCountries(Region region, Edition edition);
// A region's name in files that outlive a run ("all", "west"...), and back; nothing for a
// name that is none.
std::string_view regionKey(Region region);
std::optional<Region> regionFromKey(std::string_view key);

} // namespace quiz
