// SPDX-License-Identifier: GPL-3.0-or-later
// Spaced review: each country sits in a box, and the box says when it is due again. Plain
// functions of the box, the last answer and the present, all in local calendar time given by
// the caller: no clock here, so any date can be tried.
#pragma once

#include "game.h"

namespace quiz::review {

// Box 0 holds the countries never asked; boxes 1..kBoxes the others.
constexpr int kBoxes = 5;

// Days a country waits in each box before it is due again; the first box is due at once.
constexpr int kWaitDays[kBoxes + 1] = {0, 0, 1, 3, 7, 16};

// A local date and time, as the user's calendar reads it; only the date counts for review.
struct LocalTime {
    int year, month, day;
    int hour = 0, minute = 0;
};

// The box after an answer: a right one moves up a box (straight to the second the first time
// a country is asked), anything else sends it back to the first.
int nextBox(int box, Outcome outcome);

// Days since 1970-01-01 of a calendar date (proleptic Gregorian).
long daysFromCivil(int year, int month, int day);

// The first local day on which a country of this box answered last at lastAnswer is due.
long dueDay(int box, const LocalTime &lastAnswer);

// Whether it is due now; a country never asked never is.
bool isDue(int box, const LocalTime &lastAnswer, const LocalTime &now);

} // namespace quiz::review
