/*
 * Turns the day's work rating into wage, bonus and performance, and names the achievements tied to
 * them. Of refreshes the rating and works out the amounts; Pay books them and then lets
 * StatManager raise the daily wage. The raise comes last, so the day is paid at the old wage. Pay
 * keeps no record of having run, so a second call pays again.
 */
#include "core/WorkSettlement.h"

#include <cmath>
#include <utility>

#include "core/StatManager.h"

namespace game {
namespace {

struct Grade {
    const char* text;
    float payShare;  // of the daily wage
    int performance;
};

// Upper bounds are inclusive: 60 is still the second grade and 61 the third. The two lowest grades
// earn no bonus.
Grade GradeOf(int rating)
{
    if (rating < PASSING_RATING) return {"不合格", 0.0f, 0};
    if (rating <= 60) return {"合格", 0.0f, 2};
    if (rating <= 84) return {"良好", 0.2f, 4};
    if (rating <= 99) return {"优秀", 0.5f, 6};
    return {"卓越", 1.0f, 8};
}

struct BonusAchievement {
    EarnedAchievement shown;
    bool byOutstanding;  // else by daily wage
    int threshold;
};

// Thresholds are met at or above their number, so "more than 50" is written as 51.
constexpr BonusAchievement BONUS_ACHIEVEMENTS[] = {
    {{"Other_DS110", "日薪破百", "日薪首次达到110"}, false, 110},
    {{"Other_DS150", "日薪一百五", "日薪首次达到150"}, false, 150},
    {{"Other_DS200", "日薪进阶", "日薪首次达到200"}, false, 200},
    {{"Other_DS500", "日薪高手", "日薪首次达到500"}, false, 500},
    {{"Other_DS1000", "打工皇帝", "日薪首次达到1000"}, false, 1000},
    {{"Other_OC1", "初露锋芒", "首次获得卓越评价"}, true, 1},
    {{"Other_OC5", "渐入佳境", "累计获得5次卓越"}, true, 5},
    {{"Other_OC10", "卓越常客", "累计获得10次卓越"}, true, 10},
    {{"Other_OC20", "卓越达人", "累计获得20次卓越"}, true, 20},
    {{"Other_OC50", "卓越大师", "累计获得50次卓越"}, true, 50},
    {{"Other_OC50p", "卓越之王", "累计获得超过50次卓越"}, true, 51},
};

// The least raise of the daily wage for each, largest first.
constexpr std::pair<int, std::string_view> RAISE_ACHIEVEMENTS[] = {{50, "Salary_Outstanding"},
                                                                   {30, "Salary_Excellent"},
                                                                   {20, "Salary_Good"},
                                                                   {1, "Salary_Qualify"}};

// Single precision, halves to even.
int PerformancePay(int daySalary, float share)
{
    // With nearbyint's default rounding mode, a wage of 105 at half share is 52.5 and pays 52.
    return static_cast<int>(std::nearbyint(static_cast<float>(daySalary) * share));
}

}  // namespace

WorkSettlement WorkSettlement::Of(StatManager& stats)
{
    // The stored rating may lag behind the work stats, so it is refreshed before anything is read.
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
    // The rating is read from stats again, not from this settlement. If it is recalculated from
    // changed work stats between Of and Pay, the raise follows the new rating while the money
    // follows the old.
    return stats.ProcessGradeReward(stats.WorkDaySummary());
}

std::string SalaryAchievementFor(int raise)
{
    // Relies on the largest-first order: a raise of 50 would otherwise match the entry for 1. A
    // raise of 10 reaches that last entry, and 0 matches none and gives an empty string.
    for (const auto& [least, id] : RAISE_ACHIEVEMENTS) {
        if (raise >= least) return std::string(id);
    }
    return {};
}

// Lists all the ids these tables can award, reached or not. The views point into static tables, so
// they stay valid after the call.
std::vector<std::string_view> SettlementAchievementIds()
{
    std::vector<std::string_view> ids;
    for (const auto& raise : RAISE_ACHIEVEMENTS) ids.push_back(raise.second);
    for (const BonusAchievement& a : BONUS_ACHIEVEMENTS) ids.push_back(a.shown.id);
    return ids;
}

// Reports everything the stats satisfy now, not just what is new: a wage of 210 returns the 110,
// 150 and 200 entries on each call.
std::vector<EarnedAchievement> BonusAchievementsReached(const StatManager& stats)
{
    std::vector<EarnedAchievement> reached;
    for (const BonusAchievement& a : BONUS_ACHIEVEMENTS) {
        if ((a.byOutstanding ? stats.OutstandingCount() : stats.DaySalary()) >= a.threshold) reached.push_back(a.shown);
    }
    return reached;
}

}  // namespace game
