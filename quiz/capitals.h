// SPDX-License-Identifier: GPL-3.0-or-later
// The capital of every country of both editions, in the official French forms, with its place
// on the earth and on the map, for the questions on capitals.
#pragma once

#include "countries.h"

#include <span>
#include <string_view>
#include <utility>

namespace quiz {

struct Capital {
    int number;                      // the country's
    const char *name;                // UTF-8, as a map writes it: "Niamey", "Le Caire"
    double latitude, longitude;      // degrees, north and east positive
    int labelLeft = 0, labelTop = 0; // a place of its own for the label; (0, 0): the country's
};

// The rows of an edition: the design's edition whole (53), or today's rows that differ from it.
std::span<const Capital> capitalRows(Edition edition);

// Country n's capital in an edition.
const Capital &capital(int n, Edition edition);
std::string_view capitalName(int n, Edition edition);
// Where the label that names the capital has its top-left corner.
std::pair<int, int> capitalLabelPlace(int n, Edition edition);

// A place on the map, in map pixels: pixel column i covers x from i to i + 1.
struct MapPoint {
    double x, y;
};
// The map generator's projection (tools/mapgen): Lambert azimuthal equal-area centred on the
// equator at 23.407° E, fitted to the dots.
MapPoint mapPoint(double latitude, double longitude);
MapPoint capitalPlace(int n, Edition edition);

} // namespace quiz
