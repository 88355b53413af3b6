// SPDX-License-Identifier: GPL-3.0-or-later
// Each country's land as the map draws it, for lighting a country on the board: its outline's
// rings in the map's own pixels (597 x 548), drawn by tools/mapgen from the same shapes as the map.
#pragma once

#include "countries.h"

#include <cstdint>
#include <span>

namespace quiz::shapes {

// One closed ring: x, y pairs in tenths of a map pixel, the last point joined to the first. A
// country's rings fill by the even-odd rule: Lesotho is a hole in South Africa.
struct Ring {
    const std::int16_t *xy;
    int points;
};

// Country n's rings in the edition (islands are rings of their own); none for a country too
// small for the map to draw.
std::span<const Ring> outline(int n, Edition edition);

} // namespace quiz::shapes
