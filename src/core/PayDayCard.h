#pragma once
// The pay-day card: the month's review told in a line or two, then its numbers as rows.

#include "data/EventData.h"

namespace game {

struct PayReview {
    enum class Grade { Poor, Qualified, Excellent };
    Grade grade = Grade::Qualified;
    int performance = 0;
    int monthlySalary = 0;  // after a raise this review gave
    int pay = 0;
    int bonus = 0;
    int total = 0;  // paid in, before the rent
    int rent = 0;   // taken out the same day
    int warnings = 0;
    int raiseCount = 0;  // the reviews of this grade that earned the raise; 0: no raise
};

inline constexpr int WARNINGS_TO_FIRE = 3;

// The card shown at `hour`:`minute`; its one choice leads on to the morning alarm.
EventPtr MakePayDayCard(const PayReview& review, int hour, int minute);

}  // namespace game
