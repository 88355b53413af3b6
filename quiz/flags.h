// SPDX-License-Identifier: GPL-3.0-or-later
// The flags of the questions on flags: which drawing shows each country's, and what it shows,
// said for whoever cannot see it. Today's flags in both editions.
#pragma once

#include "names.h"

#include <string_view>

namespace quiz {

// Country n's ISO 3166-1 code in lower case ("ne"), which names its flag's drawing; empty for
// a number that is no country.
std::string_view flagCode(int n);

// The flag's colours and figures, in French, written from the drawing; it never names the
// country nor anything that would give it away.
std::string_view flagDescription(int n);
// The same in a language: its table's, French where it has none.
std::string_view flagDescription(int n, Language language);

} // namespace quiz
