// SPDX-License-Identifier: GPL-3.0-or-later
// Every name in use of each country and of its capital, in each language, for judging a written
// answer: short and long forms, abbreviations ("RDC"), former names in the editions that used them
// ("Swaziland", "Zaïre"). Written by tools/namesgen from CLDR and a short list kept by hand.
#pragma once

#include "names.h"

#include <cstdint>
#include <span>

namespace quiz {

constexpr std::uint8_t kInDesignEdition = 1, kInTodaysEdition = 2;

struct NameVariant {
    int number;            // the country's
    bool capital;          // a name of its capital, not of the country
    std::uint8_t editions; // kInDesignEdition, kInTodaysEdition or both
    const char *name;      // UTF-8, as it is written
};

// A language's names, by country number.
std::span<const NameVariant> nameVariants(Language language);

// Whether a name counts in an edition.
constexpr bool inEdition(const NameVariant &v, Edition edition)
{
    return v.editions & (edition == Edition::Today ? kInTodaysEdition : kInDesignEdition);
}

} // namespace quiz
