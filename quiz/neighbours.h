// SPDX-License-Identifier: GPL-3.0-or-later
// Which countries touch by land, and where the island states lie: computed by tools/mapgen
// from the shapes it draws the map from (quiz/neighbours.cpp is written there).
#pragma once

#include "countries.h"

#include <span>

namespace quiz {

enum class Ocean { None, Atlantic, Indian };

// Country n's land neighbours in the edition, in number order; none for an island state.
std::span<const int> landNeighbours(int n, Edition edition);
// The ocean of an island state (None for the others) and the country whose coast is nearest
// it (0 for the others).
Ocean ocean(int n, Edition edition);
int nearestCoast(int n, Edition edition);

} // namespace quiz
