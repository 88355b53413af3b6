// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the design's board for the Orca check: one line a country, its number, the centre of
// its dot in window pixels and its question text, so that the check can steer the ring by keys.
#include "countries.h"

#include <cstdio>

int main()
{
    for (int n : quiz::editionCountries(quiz::Edition::Africa1993)) {
        const quiz::Country &c = quiz::country(n);
        std::printf("%d\t%d\t%d\t%s\n", n, c.dotLeft + 4, c.dotTop + 8, c.question);
    }
    return 0;
}
