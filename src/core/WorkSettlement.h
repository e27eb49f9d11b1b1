#pragma once
// The after-work settlement's arithmetic, shared by the settlement screen and the simulator so
// a simulated day is paid exactly as a played one: the day's rating gives a grade, the grade a
// share of the daily wage on top of it and some performance; a first grade raises the wage.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class StatManager;

// An achievement a settlement earns, with the words of its pop-up.
struct EarnedAchievement {
    std::string_view id;
    std::string_view title;
    std::string_view desc;
};

// What a confirmed settlement brought besides the pay.
struct SettlementAwards {
    int raise = 0;                          // of the daily wage, or 0
    std::string raiseAchievement;           // the raise's own (Salary_…) when its notice shows; else empty
    std::vector<EarnedAchievement> earned;  // daily-wage and outstanding-count ones unlocked now, in order
};

// A rating below this ends the run when the settlement is confirmed.
inline constexpr int PASSING_RATING = 40;

struct WorkSettlement {
    int rating = 0;
    std::string grade;  // as the screen shows it: 不合格, 合格, 良好, 优秀, 卓越
    int base = 0;       // the daily wage
    int bonus = 0;      // the performance pay
    int performance = 0;

    int total() const { return base + bonus; }
    bool passed() const { return rating >= PASSING_RATING; }

    // Rates the finished work day and works out its pay; changes nothing but the rating.
    static WorkSettlement Of(StatManager& stats);
    // Pays the day and its performance, then grants a first grade's raise; the raise, or 0.
    int Pay(StatManager& stats) const;
};

// The achievement a first grade's raise earns ("Salary_…"); empty for no raise.
std::string SalaryAchievementFor(int raise);
// Every achievement a settlement can unlock: the raises' and the bonus ones.
std::vector<std::string_view> SettlementAchievementIds();
// The daily-wage and outstanding-count achievements the stats have reached, in their order.
std::vector<EarnedAchievement> BonusAchievementsReached(const StatManager& stats);

}  // namespace game
