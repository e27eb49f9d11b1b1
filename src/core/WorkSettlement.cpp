/*
 * Turns the day's work rating into a grade with its bonus and performance, then books the result.
 * Of works out the figures and Pay moves them into the stats, so they can be shown in between.
 */
#include "core/WorkSettlement.h"

#include <cmath>

#include "core/StatManager.h"

namespace game {
namespace {

struct Grade {
    const char* text;
    float payShare;  // of the daily wage
    int performance;
};

Grade GradeOf(int rating)
{
    if (rating < PASSING_RATING) return {"不合格", 0.0f, 0};
    if (rating <= 60) return {"合格", 0.0f, 2};
    if (rating <= 84) return {"良好", 0.2f, 4};
    if (rating <= 99) return {"优秀", 0.5f, 6};
    return {"卓越", 1.0f, 8};
}

// Single precision, halves to even.
int PerformancePay(int daySalary, float share)
{
    // Half a wage of 125 is 62.5 and pays 62.
    return static_cast<int>(std::nearbyint(static_cast<float>(daySalary) * share));
}

}  // namespace

WorkSettlement WorkSettlement::Of(StatManager& stats)
{
    // The rating is read just below, so it must be worked out first.
    stats.RecalcWorkDaySummary();
    WorkSettlement s;
    s.rating = stats.WorkDaySummary();
    const Grade grade = GradeOf(s.rating);
    s.grade = grade.text;
    s.base = stats.DaySalary();
    s.bonus = PerformancePay(s.base, grade.payShare);
    s.performance = grade.performance;
    return s;
}

int WorkSettlement::Pay(StatManager& stats) const
{
    stats.Modify("Money", total());
    if (performance != 0) stats.Modify("Performance", performance);
    // Goes by the rating held in the stats, not this record's.
    return stats.ProcessGradeReward(stats.WorkDaySummary());
}

}  // namespace game
