#pragma once
// Every number that describes the player, one slot per row of the stat table
// (data/StatTable.h). Other parts change stats by key through Modify, which clamps, notifies
// and runs the vital check; ForceSet and RestoreSaved bypass the notifications for the debug
// panel and the saved game.
//
// Sections: stats and keys (StatManager.cpp), work rating, wage raises, resets and day
// snapshots (StatManagerDay.cpp), buffs (StatManagerBuffs.cpp).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "buff/ActiveBuff.h"
#include "core/StatRecords.h"
#include "data/SaveData.h"
#include "data/StatModifier.h"
#include "data/StatTable.h"
#include "engine/Component.h"
#include "engine/OrderedMap.h"
#include "engine/Signal.h"

namespace game {

class StatManager : public engine::Component {
public:
    static constexpr int MIN_STAT = game::MIN_STAT;
    static constexpr int MAX_STAT = game::MAX_STAT;
    static constexpr int MIN_PERF = game::MIN_PERF;
    static constexpr int MAX_PERF = game::MAX_PERF;
    static constexpr int MAX_MONEY = game::MAX_MONEY;
    static constexpr int MAX_SALARY = game::MAX_SALARY;
    static constexpr int MAX_DAY_SALARY = game::MAX_DAY_SALARY;

    // The delta as passed to Modify, not the applied change.
    engine::Signal<const std::string&, int> OnStatChanged;
    // A vital stat at or below 0.
    engine::Signal<const std::string&> OnStatCritical;

    // The vital stats, in the order a run's end names them when several are spent at once.
    static constexpr std::array<std::string_view, 4> VITALS = {stat::POWER, stat::HEALTH, stat::SPIRIT, stat::MONEY};
    // The one rule of the vital stats: at or below 0 the run ends.
    static constexpr bool IsSpent(int vitalValue) { return vitalValue <= 0; }
    // The vital stats that have a fix, in the order their low values are dealt with.
    static constexpr std::array<std::string_view, 3> FIXABLE_VITALS = {stat::POWER, stat::HEALTH, stat::SPIRIT};
    static constexpr bool IsLow(int vitalValue) { return IsLowVital(vitalValue); }

    int Health() const { return _values[StatSlot(stat::HEALTH)]; }
    int Spirit() const { return _values[StatSlot(stat::SPIRIT)]; }
    int Power() const { return _values[StatSlot(stat::POWER)]; }
    int WorkStatus() const { return _values[StatSlot(stat::WORK_STATUS)]; }
    int WorkQuality() const { return _values[StatSlot(stat::WORK_QUALITY)]; }
    int Performance() const { return _values[StatSlot(stat::PERFORMANCE)]; }
    int DaySalary() const { return _values[StatSlot(stat::DAY_SALARY)]; }
    int Money() const { return _values[StatSlot(stat::MONEY)]; }
    int Salary() const { return _values[StatSlot(stat::SALARY)]; }
    int WorkDaySummary() const { return _values[StatSlot(stat::WORK_DAY_SUMMARY)]; }
    int LevelDesign() const { return _values[StatSlot(stat::LEVEL_DESIGN)]; }
    int SystemDesign() const { return _values[StatSlot(stat::SYSTEM_DESIGN)]; }
    int Combat() const { return _values[StatSlot(stat::COMBAT)]; }
    int Numerical() const { return _values[StatSlot(stat::NUMERICAL)]; }
    int Writing() const { return _values[StatSlot(stat::WRITING)]; }
    int Art() const { return _values[StatSlot(stat::ART)]; }
    int Execution() const { return _values[StatSlot(stat::EXECUTION)]; }
    int Programming() const { return _values[StatSlot(stat::PROGRAMMING)]; }
    int Communication() const { return _values[StatSlot(stat::COMMUNICATION)]; }
    int Management() const { return _values[StatSlot(stat::MANAGEMENT)]; }
    int Luck() const { return _values[StatSlot(stat::LUCK)]; }
    int Sleep() const { return _values[StatSlot(stat::SLEEP)]; }
    int Weight() const { return _values[StatSlot(stat::WEIGHT)]; }
    int YesCount() const { return _values[StatSlot(stat::YES_COUNT)]; }
    int NoCount() const { return _values[StatSlot(stat::NO_COUNT)]; }
    int Rent() const { return _values[StatSlot(stat::RENT)]; }
    int WorkProgress() const { return WorkStatus(); }
    int Mood() const { return Spirit(); }
    int Hunger() const { return Power(); }
    int OutstandingCount() const { return _outstandingCount; }

    // Stats by key.
    void Modify(const std::string& statName, int delta);
    int GetStatValue(std::string_view statName) const;
    static int ClampValue(std::string_view statName, int value);
    int ApplyWorkProgressModifier(int rawDelta) const;
    int ApplyWorkQualityModifier(int rawDelta) const;
    void RecalcWorkDaySummary();
    void ApplyTimeDecay(int minutesPassed);
    void RecordChoice(bool isYes);
    // The first spent vital stat in VITALS order, or none.
    std::optional<std::string> DepletedVital() const;
    // The first low stat of FIXABLE_VITALS, or none: the stat both the warning event and the
    // question before it are about.
    std::optional<std::string_view> LowVital() const;
    // The category of the warning event to put in front, or none.
    std::optional<std::string> CheckLowStatWarning(std::string_view currentSite) const;
    // Display name to value, in the order of the stat bars and the day summary.
    engine::OrderedMap<int> GetDisplayStats() const;

    // Any stat by key or older name, clamped to the range a direct set may reach; no
    // notification, no vital check. The work rating follows; an unknown key does nothing.
    void ForceSet(std::string_view key, int value);
    // The saved game's stats, trusted as they are (no clamp); clears the buffs.
    void RestoreSaved(const SaveData& d);
    void CaptureSaved(SaveData& d) const;

    // Work rating and day snapshots.
    // The daily-wage raise this rating earns (already added to DaySalary), or 0.
    int ProcessGradeReward(int workDaySummary);
    GradeTracking CaptureGradeTracking() const;
    void RestoreGradeTracking(bool gotQualify, bool gotGood, bool gotExcellent, int outstandingCount);
    void ResetDailyWork();
    void ResetWorkStatus();
    void ResetWorkProgress();
    void ResetPerformance();
    void SnapshotDayStart();
    engine::OrderedMap<int> GetHiddenStatsSnapshot() const;
    // All nine display stats, changed or not, by display name.
    engine::OrderedMap<DayChange> GetDayChanges() const;
    // The same by stat key, in the same order.
    std::vector<ShownDayChange> GetShownDayChanges() const;
    // Only the hidden stats that changed.
    engine::OrderedMap<DayChange> GetHiddenDayChanges() const;
    void RestoreDayStartSnapshot(const std::vector<StatPair>& pairs);
    void RestoreHiddenStartSnapshot(const std::vector<StatPair>& pairs);
    const engine::OrderedMap<int>& DayStartSnapshot() const { return dayStartSnapshot; }
    const engine::OrderedMap<int>& HiddenStartSnapshot() const { return hiddenStartSnapshot; }

    // Buffs.
    void AddBuff(const std::string& name, BuffTarget target, float multiplier, int turns, const std::string& iconName,
                 bool isFortune);
    void TickBuffs();
    const std::vector<ActiveBuff>& GetActiveBuffs() const { return activeBuffs; }
    int GetEffectiveDelta(int delta) const;
    int GetEffectiveDeltaForModifier(const StatModifier& m) const;
    // A change as the choice's preview shows it before it is made: the value now, the change
    // after the buffs, the value it leads to.
    struct ChangePreview {
        int oldVal = 0;
        int effective = 0;
        int newVal = 0;
    };
    ChangePreview Preview(const StatModifier& m) const;
    void ApplyModifiers(const std::vector<StatModifier>& modifiers);
    // Which buff changed which stat keys in the last ApplyModifiers.
    std::vector<std::string> GetBuffTips() const;
    // Which buff would scale these modifiers, with display names; none when no buff applies.
    std::optional<std::vector<std::string>> GetBuffTipsForModifiers(const std::vector<StatModifier>& modifiers) const;

private:
    // Display names that the snapshot restore maps the old names onto.
    static constexpr std::string_view POWER_LABEL = "体力";
    static constexpr std::string_view SPIRIT_LABEL = "精力";
    struct ShownStat {
        std::string_view key;
        std::string_view label;
    };
    // The display stats under their display names, in the order of the stat bars.
    static constexpr std::array<ShownStat, 9> SHOWN_STATS = {{
        {stat::POWER, POWER_LABEL},
        {stat::SPIRIT, SPIRIT_LABEL},
        {stat::HEALTH, "健康"},
        {stat::WORK_STATUS, "工作进度"},
        {stat::WORK_QUALITY, "工作质量"},
        {stat::WORK_DAY_SUMMARY, "工作评分"},
        {stat::DAY_SALARY, "日薪"},
        {stat::MONEY, "金钱"},
        {stat::SALARY, "月薪"},
    }};

    using BuffTipMap = engine::OrderedMap<std::vector<std::string>>;

    // The row of a key that content may change, or null (the tallies are not among them).
    static const StatDef* FindContentStat(std::string_view statName);
    // The row's own range; keys outside the table use the plain stat range.
    static int ClampFor(const StatDef* stat, std::int64_t value);
    int& ValueOf(const StatDef& stat) { return _values[static_cast<std::size_t>(&stat - STATS.data())]; }
    int ValueOf(const StatDef& stat) const { return _values[static_cast<std::size_t>(&stat - STATS.data())]; }
    void CheckCritical();

    int ScaledByAbility(int ability, int rawDelta) const;
    int AddDaySalaryRaise(int raise);
    // The buffed delta; with tips, records which buff changed the value for statName.
    int ScaleByBuffs(int delta, BuffTipMap* tips, const std::string& statName) const;
    std::vector<std::string> TipLines(const BuffTipMap& tips, bool displayNames) const;

    std::array<int, STATS.size()> _values = [] {
        std::array<int, STATS.size()> initial{};
        for (std::size_t i = 0; i < STATS.size(); ++i) initial[i] = STATS[i].initial;
        return initial;
    }();
    bool _gotQualify = false;
    bool _gotGood = false;
    bool _gotExcellent = false;
    int _outstandingCount = 0;
    std::vector<ActiveBuff> activeBuffs;
    BuffTipMap _buffTips;
    engine::OrderedMap<int> dayStartSnapshot;
    engine::OrderedMap<int> hiddenStartSnapshot;
};

}  // namespace game
