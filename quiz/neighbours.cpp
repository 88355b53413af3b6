// SPDX-License-Identifier: GPL-3.0-or-later
// Written by tools/mapgen/mapgen.py --tables from Natural Earth's 1:50m countries
// (public domain): run it again rather than editing this file.
#include "neighbours.h"

namespace quiz {
namespace {

// Answers who borders a country, which ocean an island state lies in and whose coast is nearest
// it, from constant tables held once per edition. Each edition pairs a flat list of neighbour
// numbers with rows that mark out one slice of it per country. The three public functions look up
// the row through the same search and then read one part of it, so a number with no row gets an
// empty answer from each. The neighbour list must be taken from the same edition as the row, since
// the offsets differ between the two.
struct Neighbourhood {
    int number;
    int first, count; // in the list
    Ocean ocean;
    int coast; // the country whose coast is nearest an island state
};

// 1993-2011, Sudan whole: each country's land neighbours, in number order, one after another.
constexpr int k_design_list[] = {
    3, 7, 12, 15, 18, 46, 47, 4, 9, 26, 1, 10, 15, 36, 41, 47,
    48, 2, 9, 16, 27, 12, 13, 14, 37, 39, 10, 41, 42, 1, 12, 37,
    46, 48, 2, 4, 24, 26, 29, 31, 3, 6, 41, 45, 47, 14, 20, 32,
    34, 35, 1, 5, 7, 14, 18, 37, 5, 14, 16, 20, 21, 22, 27, 35,
    39, 5, 11, 12, 13, 17, 18, 33, 34, 35, 1, 3, 18, 23, 36, 38,
    4, 13, 27, 39, 14, 18, 1, 12, 14, 15, 17, 38, 32, 33, 34, 11,
    13, 21, 22, 27, 28, 31, 35, 13, 20, 22, 13, 20, 21, 35, 15, 9,
    37, 43, 2, 9, 27, 31, 4, 13, 16, 20, 26, 28, 31, 20, 27, 31,
    9, 31, 9, 20, 26, 27, 28, 29, 11, 19, 34, 14, 19, 34, 11, 14,
    19, 32, 33, 11, 13, 14, 20, 22, 3, 15, 48, 5, 7, 12, 25, 39,
    43, 15, 18, 5, 13, 16, 37, 43, 41, 48, 3, 6, 10, 40, 42, 48,
    6, 41, 25, 37, 39, 45, 46, 47, 10, 44, 47, 1, 7, 44, 47, 1,
    3, 10, 44, 45, 46, 3, 8, 36, 40, 41,
};
// Slices follow one another: each first is the previous first plus the previous count, so country
// 2 starts at 7 because country 1 has 7 neighbours, and its 3 entries are 4, 9 and 26. A changed
// count would shift every later offset. Island states have a count of 0 and take up no room, which
// is why 30 and 31 both start at 130. They alone have an ocean and a coast.
constexpr Neighbourhood k_design[] = {
    {1, 0, 7, Ocean::None, 0},
    {2, 7, 3, Ocean::None, 0},
    {3, 10, 7, Ocean::None, 0},
    {4, 17, 4, Ocean::None, 0},
    {5, 21, 5, Ocean::None, 0},
    {6, 26, 3, Ocean::None, 0},
    {7, 29, 4, Ocean::None, 0},
    {8, 33, 1, Ocean::None, 0},
    {9, 34, 6, Ocean::None, 0},
    {10, 40, 5, Ocean::None, 0},
    {11, 45, 5, Ocean::None, 0},
    {12, 50, 6, Ocean::None, 0},
    {13, 56, 9, Ocean::None, 0},
    {14, 65, 9, Ocean::None, 0},
    {15, 74, 6, Ocean::None, 0},
    {16, 80, 4, Ocean::None, 0},
    {17, 84, 2, Ocean::None, 0},
    {18, 86, 6, Ocean::None, 0},
    {19, 92, 3, Ocean::None, 0},
    {20, 95, 8, Ocean::None, 0},
    {21, 103, 3, Ocean::None, 0},
    {22, 106, 4, Ocean::None, 0},
    {23, 110, 1, Ocean::None, 0},
    {24, 111, 1, Ocean::None, 0},
    {25, 112, 2, Ocean::None, 0},
    {26, 114, 4, Ocean::None, 0},
    {27, 118, 7, Ocean::None, 0},
    {28, 125, 3, Ocean::None, 0},
    {29, 128, 2, Ocean::None, 0},
    {30, 130, 0, Ocean::Indian, 31}, // 419 km from its coast
    {31, 130, 6, Ocean::None, 0},
    {32, 136, 3, Ocean::None, 0},
    {33, 139, 3, Ocean::None, 0},
    {34, 142, 5, Ocean::None, 0},
    {35, 147, 5, Ocean::None, 0},
    {36, 152, 3, Ocean::None, 0},
    {37, 155, 6, Ocean::None, 0},
    {38, 161, 2, Ocean::None, 0},
    {39, 163, 5, Ocean::None, 0},
    {40, 168, 2, Ocean::None, 0},
    {41, 170, 6, Ocean::None, 0},
    {42, 176, 2, Ocean::None, 0},
    {43, 178, 3, Ocean::None, 0},
    {44, 181, 3, Ocean::None, 0},
    {45, 184, 3, Ocean::None, 0},
    {46, 187, 4, Ocean::None, 0},
    {47, 191, 6, Ocean::None, 0},
    {48, 197, 5, Ocean::None, 0},
    {49, 202, 0, Ocean::Atlantic, 25}, // 210 km from its coast
    {50, 202, 0, Ocean::Indian, 31}, // 295 km from its coast
    {51, 202, 0, Ocean::Indian, 30}, // 1064 km from its coast
    {52, 202, 0, Ocean::Indian, 30}, // 866 km from its coast
    {53, 202, 0, Ocean::Atlantic, 48}, // 572 km from its coast
};

// Today: each country's land neighbours, in number order, one after another.
constexpr int k_today_list[] = {
    3, 7, 12, 15, 18, 46, 47, 4, 9, 26, 1, 10, 15, 36, 41, 47,
    48, 2, 9, 16, 27, 12, 13, 14, 37, 39, 54, 10, 41, 42, 1, 12,
    37, 46, 48, 2, 4, 24, 26, 29, 31, 3, 6, 41, 45, 47, 20, 32,
    34, 35, 54, 1, 5, 7, 14, 18, 37, 5, 16, 20, 21, 22, 27, 35,
    39, 54, 5, 12, 17, 18, 33, 34, 54, 1, 3, 18, 23, 36, 38, 4,
    13, 27, 39, 14, 18, 1, 12, 14, 15, 17, 38, 32, 33, 34, 11, 13,
    21, 22, 27, 28, 31, 35, 13, 20, 22, 13, 20, 21, 35, 15, 9, 37,
    43, 2, 9, 27, 31, 4, 13, 16, 20, 26, 28, 31, 20, 27, 31, 9,
    31, 9, 20, 26, 27, 28, 29, 11, 19, 34, 14, 19, 34, 11, 14, 19,
    32, 33, 54, 11, 13, 20, 22, 54, 3, 15, 48, 5, 7, 12, 25, 39,
    43, 15, 18, 5, 13, 16, 37, 43, 41, 48, 3, 6, 10, 40, 42, 48,
    6, 41, 25, 37, 39, 45, 46, 47, 10, 44, 47, 1, 7, 44, 47, 1,
    3, 10, 44, 45, 46, 3, 8, 36, 40, 41, 5, 11, 13, 14, 34, 35,
};
// Differs by country 54, which has a row only here. It comes between 14 and its former neighbours
// 11, 13 and 35, so 14 drops from 9 neighbours to 7, and offsets from country 6 on no longer all
// match those of the other edition.
constexpr Neighbourhood k_today[] = {
    {1, 0, 7, Ocean::None, 0},
    {2, 7, 3, Ocean::None, 0},
    {3, 10, 7, Ocean::None, 0},
    {4, 17, 4, Ocean::None, 0},
    {5, 21, 6, Ocean::None, 0},
    {6, 27, 3, Ocean::None, 0},
    {7, 30, 4, Ocean::None, 0},
    {8, 34, 1, Ocean::None, 0},
    {9, 35, 6, Ocean::None, 0},
    {10, 41, 5, Ocean::None, 0},
    {11, 46, 5, Ocean::None, 0},
    {12, 51, 6, Ocean::None, 0},
    {13, 57, 9, Ocean::None, 0},
    {14, 66, 7, Ocean::None, 0},
    {15, 73, 6, Ocean::None, 0},
    {16, 79, 4, Ocean::None, 0},
    {17, 83, 2, Ocean::None, 0},
    {18, 85, 6, Ocean::None, 0},
    {19, 91, 3, Ocean::None, 0},
    {20, 94, 8, Ocean::None, 0},
    {21, 102, 3, Ocean::None, 0},
    {22, 105, 4, Ocean::None, 0},
    {23, 109, 1, Ocean::None, 0},
    {24, 110, 1, Ocean::None, 0},
    {25, 111, 2, Ocean::None, 0},
    {26, 113, 4, Ocean::None, 0},
    {27, 117, 7, Ocean::None, 0},
    {28, 124, 3, Ocean::None, 0},
    {29, 127, 2, Ocean::None, 0},
    {30, 129, 0, Ocean::Indian, 31}, // 419 km from its coast
    {31, 129, 6, Ocean::None, 0},
    {32, 135, 3, Ocean::None, 0},
    {33, 138, 3, Ocean::None, 0},
    {34, 141, 6, Ocean::None, 0},
    {35, 147, 5, Ocean::None, 0},
    {36, 152, 3, Ocean::None, 0},
    {37, 155, 6, Ocean::None, 0},
    {38, 161, 2, Ocean::None, 0},
    {39, 163, 5, Ocean::None, 0},
    {40, 168, 2, Ocean::None, 0},
    {41, 170, 6, Ocean::None, 0},
    {42, 176, 2, Ocean::None, 0},
    {43, 178, 3, Ocean::None, 0},
    {44, 181, 3, Ocean::None, 0},
    {45, 184, 3, Ocean::None, 0},
    {46, 187, 4, Ocean::None, 0},
    {47, 191, 6, Ocean::None, 0},
    {48, 197, 5, Ocean::None, 0},
    {49, 202, 0, Ocean::Atlantic, 25}, // 210 km from its coast
    {50, 202, 0, Ocean::Indian, 31}, // 295 km from its coast
    {51, 202, 0, Ocean::Indian, 30}, // 1064 km from its coast
    {52, 202, 0, Ocean::Indian, 30}, // 866 km from its coast
    {53, 202, 0, Ocean::Atlantic, 48}, // 572 km from its coast
    {54, 202, 6, Ocean::None, 0},
};

// The pointer leads into a constant table, so it stays valid for the whole run and callers need
// not copy the row.
const Neighbourhood *row(int n, Edition edition)
{
    // The two arrays have different lengths, 53 and 54 rows, and so different types; turning both
    // into spans gives the conditional one common type. Any edition but Today gets the design
    // table.
    const std::span<const Neighbourhood> rows = edition == Edition::Today ? std::span<const Neighbourhood>(k_today)
                                                                         : std::span<const Neighbourhood>(k_design);
    // Matches on the stored number rather than using it as an index, so numbers outside the table,
    // 0 and negatives included, simply find nothing.
    for (const Neighbourhood &r : rows)
        if (r.number == n)
            return &r;
    // Reached, for example, by 54 in the design edition.
    return nullptr;
}

} // namespace

// The span views the constant list, owns nothing and keeps number order.
std::span<const int> landNeighbours(int n, Edition edition)
{
    const Neighbourhood *r = row(n, edition);
    // An unknown country thus looks the same here as an island state, whose slice is empty too.
    if (!r)
        return {};
    // Must make the same choice as row(). For country 6 today the slice starts at 27 and gives 10,
    // 41, 42; the same offset in the design list would give 41, 42, 1.
    const int *list = edition == Edition::Today ? k_today_list : k_design_list;
    // An island's first may equal the list's length, as 202 does in the design edition; that is a
    // valid end pointer and nothing is read through it. The cast is needed because braces refuse
    // to narrow an int to an unsigned size.
    return {list + r->first, std::size_t(r->count)};
}

Ocean ocean(int n, Edition edition)
{
    const Neighbourhood *r = row(n, edition);
    // None covers both a country with land neighbours and a number absent from this edition.
    return r ? r->ocean : Ocean::None;
}

// The result can itself be an island state: 51 gives 30, not a mainland country.
int nearestCoast(int n, Edition edition)
{
    const Neighbourhood *r = row(n, edition);
    // 0 can mean no country because numbering starts at 1; test for it before using the result as
    // a country.
    return r ? r->coast : 0;
}

} // namespace quiz
