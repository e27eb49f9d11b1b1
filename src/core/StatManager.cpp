#include "core/StatManager.h"

#include <algorithm>
#include <array>

#include "data/Sites.h"
#include "engine/IntConversions.h"
#include "engine/Text.h"

namespace game {
struct StatManager::KeyInfo {
    enum class Kind { Stat, Money, Salary, DaySalary, Perf, WorkProgress, WorkQuality, Derived };

    std::string_view key;
    int StatManager::*field;
    Kind kind;
};

const StatManager::KeyInfo* StatManager::FindKey(std::string_view statName)
{
    using enum KeyInfo::Kind;
    // "Hygiene" and "SpecialState" are valid content keys that hold nothing: they behave
    // like unknown keys.
    static const std::array<KeyInfo, 26> keys{{
        {"Health", &StatManager::_health, Stat},
        {"Spirit", &StatManager::_spirit, Stat},
        {"Mood", &StatManager::_spirit, Stat},
        {"Power", &StatManager::_power, Stat},
        {"Hunger", &StatManager::_power, Stat},
        {"Money", &StatManager::_money, Money},
        {"DaySalary", &StatManager::_daySalary, DaySalary},
        {"Salary", &StatManager::_salary, Salary},
        {"WorkStatus", &StatManager::_workStatus, WorkProgress},
        {"WorkProgress", &StatManager::_workStatus, WorkProgress},
        {"WorkQuality", &StatManager::_workQuality, WorkQuality},
        {"Performance", &StatManager::_performance, Perf},
        {"WorkDaySummary", &StatManager::_workDaySummary, Derived},
        {"LevelDesign", &StatManager::_levelDesign, Stat},
        {"SystemDesign", &StatManager::_systemDesign, Stat},
        {"Combat", &StatManager::_combat, Stat},
        {"Numerical", &StatManager::_numerical, Stat},
        {"Writing", &StatManager::_writing, Stat},
        {"Art", &StatManager::_art, Stat},
        {"Execution", &StatManager::_execution, Stat},
        {"Programming", &StatManager::_programming, Stat},
        {"Communication", &StatManager::_communication, Stat},
        {"Management", &StatManager::_management, Stat},
        {"Luck", &StatManager::_luck, Stat},
        {"Sleep", &StatManager::_sleep, Stat},
        {"Weight", &StatManager::_weight, Stat},
    }};
    const auto it = std::find_if(keys.begin(), keys.end(), [&](const KeyInfo& k) { return k.key == statName; });
    return it == keys.end() ? nullptr : &*it;
}

int StatManager::ClampStat(std::int64_t value) { return engine::ClampToInt(value, MIN_STAT, MAX_STAT); }
int StatManager::ClampPerf(std::int64_t value) { return engine::ClampToInt(value, MIN_PERF, MAX_PERF); }
int StatManager::ClampMoney(std::int64_t value) { return engine::ClampToInt(value, 0, MAX_MONEY); }
int StatManager::ClampSalary(std::int64_t value) { return engine::ClampToInt(value, 0, MAX_SALARY); }
int StatManager::ClampDaySalary(std::int64_t value) { return engine::ClampToInt(value, 0, MAX_DAY_SALARY); }

int StatManager::ClampValue(std::string_view statName, int value) { return ClampFor(FindKey(statName), value); }

int StatManager::ClampFor(const KeyInfo* k, std::int64_t value)
{
    switch (k ? k->kind : KeyInfo::Kind::Stat) {
    case KeyInfo::Kind::Money: return ClampMoney(value);
    case KeyInfo::Kind::Salary: return ClampSalary(value);
    case KeyInfo::Kind::DaySalary: return ClampDaySalary(value);
    case KeyInfo::Kind::Perf: return ClampPerf(value);
    default: return ClampStat(value);
    }
}

void StatManager::Modify(const std::string& statName, int delta)
{
    if (const KeyInfo* k = FindKey(statName)) {
        int& stat = this->*(k->field);
        // 64-bit sums: a huge content delta clamps instead of overflowing.
        switch (k->kind) {
        case KeyInfo::Kind::WorkProgress:
            stat = ClampStat(std::int64_t{stat} + ApplyWorkProgressModifier(delta));
            RecalcWorkDaySummary();
            break;
        case KeyInfo::Kind::WorkQuality:
            stat = ClampStat(std::int64_t{stat} + ApplyWorkQualityModifier(delta));
            RecalcWorkDaySummary();
            break;
        case KeyInfo::Kind::Derived: break;
        default: stat = ClampFor(k, std::int64_t{stat} + delta);
        }
    }
    if (delta != 0) OnStatChanged.Emit(statName, delta);
    CheckCritical();
}

int StatManager::GetStatValue(std::string_view statName) const
{
    const KeyInfo* k = FindKey(statName);
    return k ? this->*(k->field) : 0;
}

int StatManager::ScaledByAbility(int ability, int rawDelta) const
{
    if (rawDelta == 0) return 0;
    const float factor = static_cast<float>(ability) / 100.0f * 2.0f + 1.0f;
    return engine::FloorToInt(factor * static_cast<float>(rawDelta));
}

int StatManager::ApplyWorkProgressModifier(int rawDelta) const { return ScaledByAbility(_execution, rawDelta); }

int StatManager::ApplyWorkQualityModifier(int rawDelta) const { return ScaledByAbility(_levelDesign, rawDelta); }

void StatManager::RecalcWorkDaySummary()
{
    const float v = (static_cast<float>(_workQuality) / 100.0f) * (static_cast<float>(_workStatus) / 100.0f) * 100.0f;
    _workDaySummary = ClampStat(engine::text::RoundHalfEven(static_cast<double>(v)));
}

void StatManager::CheckCritical()
{
    // Every spent vital stat is reported, again on every call.
    for (const std::string_view vital : VITALS) {
        if (IsSpent(GetStatValue(vital))) OnStatCritical.Emit(std::string(vital));
    }
}

void StatManager::ApplyTimeDecay(int minutesPassed)
{
    if (minutesPassed < 30) return;
    // n steps of max(0, x - 1) end where one step of max(0, x - n) does.
    const std::int64_t n = minutesPassed / 30;
    _sleep = static_cast<int>(std::max<std::int64_t>(0, _sleep - n));
    _power = static_cast<int>(std::max<std::int64_t>(0, _power - n));
}

std::optional<std::string> StatManager::DepletedVital() const
{
    for (const std::string_view vital : VITALS) {
        if (IsSpent(GetStatValue(vital))) return std::string(vital);
    }
    return std::nullopt;
}

void StatManager::RecordChoice(bool isYes) { ++(isYes ? _yesCount : _noCount); }

std::optional<std::string> StatManager::CheckLowStatWarning(std::string_view currentSite) const
{
    const bool atHome = currentSite == sites::HOME;
    if (_power <= 20) return atHome ? "151" : "141";
    if (_health <= 20) return atHome ? "153" : "143";
    if (_spirit <= 20) return atHome ? "152" : "142";
    return std::nullopt;
}

engine::OrderedMap<int> StatManager::GetDisplayStats() const
{
    return {
        {std::string(POWER_LABEL), _power},
        {std::string(SPIRIT_LABEL), _spirit},
        {"健康", _health},
        {"工作进度", _workStatus},
        {"工作质量", _workQuality},
        {"工作评分", _workDaySummary},
        {"日薪", _daySalary},
        {"金钱", _money},
        {"月薪", _salary},
    };
}

void StatManager::SetSalary(int v) { _salary = ClampSalary(v); }
void StatManager::ForceSetMoney(int v) { _money = ClampMoney(v); }
void StatManager::ForceSetHealth(int v) { _health = ClampStat(v); }
void StatManager::ForceSetSpirit(int v) { _spirit = ClampStat(v); }
void StatManager::ForceSetPower(int v) { _power = ClampStat(v); }
void StatManager::ForceSetDaySalary(int v) { _daySalary = ClampDaySalary(v); }
void StatManager::ForceSetPerformance(int v) { _performance = std::clamp(v, MIN_PERF, 1000); }
void StatManager::ForceSetMood(int v) { _spirit = ClampStat(v); }
void StatManager::ForceSetHunger(int v) { _power = ClampStat(v); }
void StatManager::ForceSetLevelDesign(int v) { _levelDesign = ClampStat(v); }
void StatManager::ForceSetExecution(int v) { _execution = ClampStat(v); }
void StatManager::ForceSetSystemDesign(int v) { _systemDesign = ClampStat(v); }
void StatManager::ForceSetCombat(int v) { _combat = ClampStat(v); }
void StatManager::ForceSetNumerical(int v) { _numerical = ClampStat(v); }
void StatManager::ForceSetWriting(int v) { _writing = ClampStat(v); }
void StatManager::ForceSetArt(int v) { _art = ClampStat(v); }
void StatManager::ForceSetProgramming(int v) { _programming = ClampStat(v); }
void StatManager::ForceSetCommunication(int v) { _communication = ClampStat(v); }
void StatManager::ForceSetManagement(int v) { _management = ClampStat(v); }
void StatManager::ForceSetLuck(int v) { _luck = ClampStat(v); }
void StatManager::ForceSetSleep(int v) { _sleep = ClampStat(v); }
void StatManager::ForceSetWeight(int v) { _weight = ClampStat(v); }

void StatManager::ForceSetWorkStatus(int v)
{
    _workStatus = ClampStat(v);
    RecalcWorkDaySummary();
}

void StatManager::ForceSetWorkQuality(int v)
{
    _workQuality = ClampStat(v);
    RecalcWorkDaySummary();
}

void StatManager::ForceSet(int money, int health, int spirit, int power, int workStatus, int workQuality,
                           int daySalary, int performance, int salary, int levelDesign, int execution,
                           int systemDesign, int combat, int numerical, int writing, int art, int programming,
                           int communication, int management, int luck, int sleep, int weight, int yesCount,
                           int noCount)
{
    _money = money;
    _health = health;
    _spirit = spirit;
    _power = power;
    _workStatus = workStatus;
    _workQuality = workQuality;
    _daySalary = daySalary;
    _performance = performance;
    _salary = salary;
    _levelDesign = levelDesign;
    _execution = execution;
    _systemDesign = systemDesign;
    _combat = combat;
    _numerical = numerical;
    _writing = writing;
    _art = art;
    _programming = programming;
    _communication = communication;
    _management = management;
    _luck = luck;
    _sleep = sleep;
    _weight = weight;
    _yesCount = yesCount;
    _noCount = noCount;
    activeBuffs.clear();  // buffs are not saved
    RecalcWorkDaySummary();
}

}  // namespace game
