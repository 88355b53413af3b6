// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule.h"

#include <algorithm>

namespace quiz::review {

int nextBox(int box, Outcome outcome)
{
    if (outcome != Outcome::Right)
        return 1;
    if (box <= 0)
        return 2; // known from the first question: no need to see it again tomorrow
    return std::min(box + 1, kBoxes);
}

long daysFromCivil(int year, int month, int day)
{
    // Howard Hinnant's days_from_civil: years start in March so the leap day comes last.
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yoe = year - era * 400;
    const long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

long dueDay(int box, const LocalTime &lastAnswer)
{
    const int b = std::clamp(box, 1, kBoxes);
    return daysFromCivil(lastAnswer.year, lastAnswer.month, lastAnswer.day) + kWaitDays[b];
}

bool isDue(int box, const LocalTime &lastAnswer, const LocalTime &now)
{
    if (box <= 0)
        return false;
    return daysFromCivil(now.year, now.month, now.day) >= dueDay(box, lastAnswer);
}

} // namespace quiz::review
