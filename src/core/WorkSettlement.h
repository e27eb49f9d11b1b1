#pragma once
// The after-work settlement's arithmetic, shared by the settlement screen and the simulator so
// a simulated day is paid exactly as a played one: the day's rating gives a grade, the grade a
// share of the daily wage on top of it and some performance; a first grade raises the wage.

#include <string>

namespace game {

class StatManager;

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

}  // namespace game
