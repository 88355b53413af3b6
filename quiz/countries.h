// SPDX-License-Identifier: GPL-3.0-or-later
// The countries of the quiz: question text, map caption, dot and label places.
#pragma once

#include <vector>

namespace quiz {

constexpr int kCountryCount = 53; // the design's edition
constexpr int kMaxCountry = 54;   // the largest country number of any edition

enum class LabelFont { Verdana9, SansSerif11 };

struct Country {
    int number;              // also the suffix of the dot "sp<n>" and label "lp<n>"
    const char *question;    // UTF-8, e.g. "le Niger ?"
    const char *caption;     // UTF-8, lines separated by '\r'
    int dotLeft, dotTop;     // dot rectangle 9 x 17, circle centre at (dotLeft+4, dotTop+8)
    int labelLeft, labelTop;
    LabelFont font;
    bool bold;
    bool aquaBox;            // label paints an aqua box behind its text
};

// n in 1..53
const Country &country(int n);

// 1..53 in order.
std::vector<int> designCountries();

} // namespace quiz
