// Work rating grades, daily-wage raises, the day resets and the day-start snapshots.

#include "core/StatManager.h"

namespace game {
namespace {

// Lowest rating of each grade: 40 to 60, 61 to 84, 85 to 99, then 100 and up. GradeOf in
// WorkSettlement.cpp spells out the same upper cut-offs, so change both together.
constexpr int QUALIFY_MIN = 40;
constexpr int GOOD_MIN = 61;
constexpr int EXCELLENT_MIN = 85;
constexpr int OUTSTANDING_MIN = 100;
// SalaryAchievementFor tells the grades apart by the size of these raises, so its table has to
// follow any change here.
constexpr int QUALIFY_RAISE = 10;
constexpr int GOOD_RAISE = 20;
constexpr int EXCELLENT_RAISE = 30;
constexpr int OUTSTANDING_RAISE = 50;
constexpr int OUTSTANDING_EVERY = 10;
constexpr int OUTSTANDING_LAST_PAID = 1000;

}  // namespace

int StatManager::AddDaySalaryRaise(int raise)
{
    int& daySalary = _values[StatSlot(stat::DAY_SALARY)];
    // Summed in 64 bits so the value cannot wrap before the clamp. Writing the slot directly means
    // no OnStatChanged for a raise.
    daySalary = ClampFor(FindStat(stat::DAY_SALARY), std::int64_t{daySalary} + raise);
    return raise;  // the raise granted, even when the cap kept part of it
}

// Each grade's flag lets its raise be paid once. A first rating of 70 pays 20 and sets both lower
// flags, so a later 45 pays nothing; a first rating of 90 pays 30 and sets all three.
int StatManager::ProcessGradeReward(int workDaySummary)
{
    if (workDaySummary < QUALIFY_MIN) return 0;
    if (workDaySummary < GOOD_MIN) {
        if (_gotQualify) return 0;
        _gotQualify = true;
        return AddDaySalaryRaise(QUALIFY_RAISE);
    }
    // A better grade uses up the raises of the lower ones without paying them.
    _gotQualify = true;
    if (workDaySummary < EXCELLENT_MIN) {
        if (_gotGood) return 0;
        _gotGood = true;
        return AddDaySalaryRaise(GOOD_RAISE);
    }
    _gotGood = true;
    if (workDaySummary < OUTSTANDING_MIN) {
        if (_gotExcellent) return 0;
        _gotExcellent = true;
        return AddDaySalaryRaise(EXCELLENT_RAISE);
    }
    // Outstanding shares the first-time flag with excellent; after that every tenth
    // outstanding day pays, up to the thousandth.
    const int before = _outstandingCount;
    // Counted before the flag is looked at, so the first outstanding day is one of the ten. If a
    // 90 already took the shared flag, the first outstanding day pays 0 and the tenth pays 50.
    _outstandingCount = before + 1;
    if (!_gotExcellent) {
        _gotExcellent = true;
        return AddDaySalaryRaise(OUTSTANDING_RAISE);
    }
    // With before at 9 this is the tenth day and pays; 999 is the last that can. The lower bound
    // matters for a restored count of -1, where before + 1 is 0 and would pass the remainder test.
    if (before >= 0 && before < OUTSTANDING_LAST_PAID && (before + 1) % OUTSTANDING_EVERY == 0) {
        return AddDaySalaryRaise(OUTSTANDING_RAISE);
    }
    return 0;
}

GradeTracking StatManager::CaptureGradeTracking() const
{
    return {_gotQualify, _gotGood, _gotExcellent, _outstandingCount};
}

void StatManager::RestoreGradeTracking(bool gotQualify, bool gotGood, bool gotExcellent, int outstandingCount)
{
    _gotQualify = gotQualify;
    _gotGood = gotGood;
    _gotExcellent = gotExcellent;
    _outstandingCount = outstandingCount;
}

// Each reset rates the day first, so the finished day's rating survives the zeroing.
void StatManager::ResetDailyWork()
{
    RecalcWorkDaySummary();
    _values[StatSlot(stat::WORK_STATUS)] = 0;
    _values[StatSlot(stat::WORK_QUALITY)] = 0;
}

// Unlike ResetDailyWork, this leaves the work quality standing.
void StatManager::ResetWorkStatus()
{
    RecalcWorkDaySummary();
    _values[StatSlot(stat::WORK_STATUS)] = 0;
}

void StatManager::ResetWorkProgress() { ResetWorkStatus(); }

// Performance takes no part in this rating step, so nothing is recalculated; the slot is written
// without a notification.
void StatManager::ResetPerformance() { _values[StatSlot(stat::PERFORMANCE)] = 0; }

// The two snapshots use different keys: display names for the shown stats, stat keys for the
// hidden ones. The change lists below look them up the same way.
void StatManager::SnapshotDayStart()
{
    dayStartSnapshot = GetDisplayStats();
    hiddenStartSnapshot = GetHiddenStatsSnapshot();
}

engine::OrderedMap<int> StatManager::GetHiddenStatsSnapshot() const
{
    engine::OrderedMap<int> hidden;
    for (const StatDef& stat : STATS) {
        if (stat.hidden) hidden.Set(stat.key, ValueOf(stat));
    }
    return hidden;
}

engine::OrderedMap<DayChange> StatManager::GetDayChanges() const
{
    engine::OrderedMap<DayChange> changes;
    for (const ShownDayChange& c : GetShownDayChanges()) changes.Set(std::string(c.label), c.change);
    return changes;
}

std::vector<ShownDayChange> StatManager::GetShownDayChanges() const
{
    std::vector<ShownDayChange> changes;
    for (const ShownStat& s : SHOWN_STATS) {
        const int current = _values[StatIndex(s.key)];
        const int* start = dayStartSnapshot.Find(s.label);
        // Without a snapshot entry the current value serves as the start, so the stat reads as
        // unchanged rather than as a jump from 0.
        changes.push_back({s.key, s.label, {start ? *start : current, current}});
    }
    return changes;
}

engine::OrderedMap<DayChange> StatManager::GetHiddenDayChanges() const
{
    engine::OrderedMap<DayChange> changes;
    for (const auto& [key, current] : GetHiddenStatsSnapshot()) {
        const int* start = hiddenStartSnapshot.Find(key);
        // A hidden stat without a start value is left out, as there is nothing to compare it with.
        if (start && *start != current) changes.Set(key, {*start, current});
    }
    return changes;
}

void StatManager::RestoreDayStartSnapshot(const std::vector<StatPair>& pairs)
{
    dayStartSnapshot.Clear();
    for (const StatPair& p : pairs) {
        // Saves of earlier versions named stamina and energy 饥饿 and 心情.
        std::string_view key = p.key;
        // GetShownDayChanges searches by the present labels. An entry left under its old name
        // would not be found, and the stat would show no change for the day.
        if (key == "饥饿") key = POWER_LABEL;
        if (key == "心情") key = SPIRIT_LABEL;
        dayStartSnapshot.Set(key, p.value);
    }
}

void StatManager::RestoreHiddenStartSnapshot(const std::vector<StatPair>& pairs)
{
    // Cleared first, so the restored pairs replace the old snapshot instead of mixing with it.
    hiddenStartSnapshot.Clear();
    for (const StatPair& p : pairs) hiddenStartSnapshot.Set(p.key, p.value);
}

}  // namespace game
