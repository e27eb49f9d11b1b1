#pragma once
// Every number that describes the player. Other parts change stats by key through Modify,
// which clamps, notifies and runs the vital check; the direct setters and ForceSet bypass the
// notifications for the debug panel and the saved game.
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
#include "engine/Component.h"
#include "engine/OrderedMap.h"
#include "engine/Signal.h"

namespace game {

class StatManager : public engine::Component {
public:
    static constexpr int MIN_STAT = 0;
    static constexpr int MAX_STAT = 100;
    static constexpr int MIN_PERF = -100;
    static constexpr int MAX_PERF = 500;
    static constexpr int MAX_MONEY = 99999999;
    static constexpr int MAX_SALARY = 9999999;
    static constexpr int MAX_DAY_SALARY = 10000;

    // The delta as passed to Modify, not the applied change.
    engine::Signal<const std::string&, int> OnStatChanged;
    // A vital stat at or below 0.
    engine::Signal<const std::string&> OnStatCritical;

    // The vital stats, in the order a run's end names them when several are spent at once.
    static constexpr std::array<std::string_view, 4> VITALS = {"Power", "Health", "Spirit", "Money"};
    // The one rule of the vital stats: at or below 0 the run ends.
    static constexpr bool IsSpent(int vitalValue) { return vitalValue <= 0; }

    int Health() const { return _health; }
    int Spirit() const { return _spirit; }
    int Power() const { return _power; }
    int WorkStatus() const { return _workStatus; }
    int WorkQuality() const { return _workQuality; }
    int Performance() const { return _performance; }
    int DaySalary() const { return _daySalary; }
    int Money() const { return _money; }
    int Salary() const { return _salary; }
    int WorkDaySummary() const { return _workDaySummary; }
    int LevelDesign() const { return _levelDesign; }
    int SystemDesign() const { return _systemDesign; }
    int Combat() const { return _combat; }
    int Numerical() const { return _numerical; }
    int Writing() const { return _writing; }
    int Art() const { return _art; }
    int Execution() const { return _execution; }
    int Programming() const { return _programming; }
    int Communication() const { return _communication; }
    int Management() const { return _management; }
    int Luck() const { return _luck; }
    int Sleep() const { return _sleep; }
    int Weight() const { return _weight; }
    int YesCount() const { return _yesCount; }
    int NoCount() const { return _noCount; }
    int WorkProgress() const { return _workStatus; }
    int Mood() const { return _spirit; }
    int Hunger() const { return _power; }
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
    // The category of the warning event to put in front, or none.
    std::optional<std::string> CheckLowStatWarning(std::string_view currentSite) const;
    // Display name to value, in the order of the stat bars and the day summary.
    engine::OrderedMap<int> GetDisplayStats() const;

    // Clamped to the stat's range; no notification, no vital check.
    void SetSalary(int v);
    void ForceSetMoney(int v);
    void ForceSetHealth(int v);
    void ForceSetSpirit(int v);
    void ForceSetPower(int v);
    void ForceSetWorkStatus(int v);
    void ForceSetWorkQuality(int v);
    void ForceSetDaySalary(int v);
    void ForceSetPerformance(int v);  // -100..1000, wider than Modify's range
    void ForceSetMood(int v);
    void ForceSetHunger(int v);
    void ForceSetLevelDesign(int v);
    void ForceSetExecution(int v);
    void ForceSetSystemDesign(int v);
    void ForceSetCombat(int v);
    void ForceSetNumerical(int v);
    void ForceSetWriting(int v);
    void ForceSetArt(int v);
    void ForceSetProgramming(int v);
    void ForceSetCommunication(int v);
    void ForceSetManagement(int v);
    void ForceSetLuck(int v);
    void ForceSetSleep(int v);
    void ForceSetWeight(int v);
    // The saved game's values, trusted as they are (no clamp); clears the buffs.
    void ForceSet(int money, int health, int spirit, int power, int workStatus, int workQuality, int daySalary,
                  int performance, int salary, int levelDesign, int execution, int systemDesign, int combat,
                  int numerical, int writing, int art, int programming, int communication, int management, int luck,
                  int sleep, int weight, int yesCount, int noCount);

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
    // All nine display stats, changed or not.
    engine::OrderedMap<DayChange> GetDayChanges() const;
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
    void ApplyModifiers(const std::vector<StatModifier>& modifiers);
    // Which buff changed which stat keys in the last ApplyModifiers.
    std::vector<std::string> GetBuffTips() const;
    // Which buff would scale these modifiers, with display names; none when no buff applies.
    std::optional<std::vector<std::string>> GetBuffTipsForModifiers(const std::vector<StatModifier>& modifiers) const;

private:
    struct KeyInfo;
    // Display names that the snapshot restore maps the old names onto.
    static constexpr std::string_view POWER_LABEL = "体力";
    static constexpr std::string_view SPIRIT_LABEL = "精力";

    using BuffTipMap = engine::OrderedMap<std::vector<std::string>>;

    static const KeyInfo* FindKey(std::string_view statName);
    // The key's own range; keys outside the table use ClampStat.
    static int ClampFor(const KeyInfo* key, std::int64_t value);
    static int ClampStat(std::int64_t value);
    static int ClampPerf(std::int64_t value);
    static int ClampMoney(std::int64_t value);
    static int ClampSalary(std::int64_t value);
    static int ClampDaySalary(std::int64_t value);
    void CheckCritical();

    int ScaledByAbility(int ability, int rawDelta) const;
    int AddDaySalaryRaise(int raise);
    // The buffed delta; with tips, records which buff changed the value for statName.
    int ScaleByBuffs(int delta, BuffTipMap* tips, const std::string& statName) const;
    std::vector<std::string> TipLines(const BuffTipMap& tips, bool displayNames) const;

    int _health = 80;
    int _spirit = 80;
    int _power = 50;
    int _workStatus = 0;
    int _workQuality = 0;
    int _performance = 0;
    int _daySalary = 100;
    int _money = 100;
    int _salary = 8000;
    int _workDaySummary = 0;
    int _levelDesign = 0;
    int _systemDesign = 0;
    int _combat = 0;
    int _numerical = 0;
    int _writing = 0;
    int _art = 0;
    int _execution = 0;
    int _programming = 0;
    int _communication = 0;
    int _management = 0;
    int _luck = 0;
    int _sleep = 80;
    int _weight = 0;
    bool _gotQualify = false;
    bool _gotGood = false;
    bool _gotExcellent = false;
    int _outstandingCount = 0;
    int _yesCount = 0;
    int _noCount = 0;
    std::vector<ActiveBuff> activeBuffs;
    BuffTipMap _buffTips;
    engine::OrderedMap<int> dayStartSnapshot;
    engine::OrderedMap<int> hiddenStartSnapshot;
};

}  // namespace game
