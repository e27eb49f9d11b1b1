#pragma once
// The one list of the player's stats. A row holds the key that content tables, conditions and
// the debug panel use; the name on screen; the range a change by key is clamped to, and the
// higher top a direct set and a saved game may reach; the value of a new game; the group;
// whether the day summary keeps it out of sight; and the field of the saved game that carries
// it, under its JSON key. The stat storage, the direct setter, the hidden day-start snapshot,
// the saved game's stat fields, capture, restore and the save limits all walk this list.

#include <array>
#include <cstddef>
#include <string_view>

#include "data/SaveData.h"

namespace game {

namespace stat {
inline constexpr std::string_view MONEY = "Money";
inline constexpr std::string_view HEALTH = "Health";
inline constexpr std::string_view SPIRIT = "Spirit";
inline constexpr std::string_view POWER = "Power";
inline constexpr std::string_view WORK_STATUS = "WorkStatus";
inline constexpr std::string_view WORK_QUALITY = "WorkQuality";
inline constexpr std::string_view DAY_SALARY = "DaySalary";
inline constexpr std::string_view PERFORMANCE = "Performance";
inline constexpr std::string_view SALARY = "Salary";
inline constexpr std::string_view LEVEL_DESIGN = "LevelDesign";
inline constexpr std::string_view EXECUTION = "Execution";
inline constexpr std::string_view SYSTEM_DESIGN = "SystemDesign";
inline constexpr std::string_view COMBAT = "Combat";
inline constexpr std::string_view NUMERICAL = "Numerical";
inline constexpr std::string_view WRITING = "Writing";
inline constexpr std::string_view ART = "Art";
inline constexpr std::string_view PROGRAMMING = "Programming";
inline constexpr std::string_view COMMUNICATION = "Communication";
inline constexpr std::string_view MANAGEMENT = "Management";
inline constexpr std::string_view LUCK = "Luck";
inline constexpr std::string_view SLEEP = "Sleep";
inline constexpr std::string_view WEIGHT = "Weight";
inline constexpr std::string_view YES_COUNT = "YesCount";
inline constexpr std::string_view NO_COUNT = "NoCount";
inline constexpr std::string_view WORK_DAY_SUMMARY = "WorkDaySummary";
inline constexpr std::string_view RENT = "Rent";
// Older names that the content tables still write.
inline constexpr std::string_view MOOD = "Mood";
inline constexpr std::string_view HUNGER = "Hunger";
inline constexpr std::string_view WORK_PROGRESS = "WorkProgress";
}  // namespace stat

inline constexpr int MIN_STAT = 0;
inline constexpr int MAX_STAT = 100;
inline constexpr int MIN_PERF = -100;
inline constexpr int MAX_PERF = 500;
// The debug panel sets Performance up to here, past what a change by key allows.
inline constexpr int MAX_SET_PERF = 1000;
inline constexpr int MAX_MONEY = 99999999;
inline constexpr int MAX_SALARY = 9999999;
inline constexpr int MAX_DAY_SALARY = 10000;
inline constexpr int MAX_RENT = 99999;
// Far beyond what a run reaches (a hundred choices a day for a hundred years is under four
// million), and far enough from the end of int that counting on cannot overflow.
inline constexpr int MAX_COUNT = 10'000'000;
// A vital stat at or below this is low: the next card waits behind the question that offers
// its fix, the question names that stat, and the screens show it in the low colour.
inline constexpr int LOW_VITAL = 20;
inline constexpr bool IsLowVital(int value) { return value <= LOW_VITAL; }

enum class StatGroup {
    Vital,  // the run ends when one is spent
    Work,   // the day's work and its rating
    Pay,
    Ability,  // grows through the choices, shown only in the day summary's hidden lines
    Body,
    Tally,  // counts of answers: saved, but no content key reaches them
    Bill,   // a standing cost the pay day takes; a card changes it for the months after
};

// What a change by key does to the stat.
enum class StatChange {
    Clamped,
    ScaledByExecution,    // work progress: better execution gets more done
    ScaledByLevelDesign,  // work quality
    WorkedOut,            // the work rating follows progress and quality; a change does nothing
};

struct StatDef {
    std::string_view key;
    std::string_view displayName = {};  // empty: not shown by name
    int min = MIN_STAT;
    int max = MAX_STAT;
    int setMax = 0;  // above max: how far a direct set and a saved game may go; 0: max
    int initial = 0;
    StatGroup group = StatGroup::Ability;
    StatChange change = StatChange::Clamped;
    bool hidden = false;             // kept in the hidden day-start snapshot
    int SaveData::*saved = nullptr;  // null: worked out again after loading
    const char* savedAs = nullptr;

    constexpr int SetMax() const { return setMax != 0 ? setMax : max; }
};

// The saved stats are in the order of the saved game's JSON keys, which must not change.
inline constexpr std::array STATS = std::to_array<StatDef>({
    {.key = stat::MONEY,
     .displayName = "金钱",
     .max = MAX_MONEY,
     .initial = 100,
     .group = StatGroup::Vital,
     .saved = &SaveData::money,
     .savedAs = "money"},
    {.key = stat::HEALTH,
     .displayName = "健康",
     .initial = 80,
     .group = StatGroup::Vital,
     .saved = &SaveData::health,
     .savedAs = "health"},
    {.key = stat::SPIRIT,
     .displayName = "精力",
     .initial = 80,
     .group = StatGroup::Vital,
     .saved = &SaveData::spirit,
     .savedAs = "spirit"},
    {.key = stat::POWER,
     .displayName = "体力",
     .initial = 50,
     .group = StatGroup::Vital,
     .saved = &SaveData::power,
     .savedAs = "power"},
    {.key = stat::WORK_STATUS,
     .displayName = "工作进度",
     .group = StatGroup::Work,
     .change = StatChange::ScaledByExecution,
     .saved = &SaveData::workStatus,
     .savedAs = "workStatus"},
    {.key = stat::WORK_QUALITY,
     .displayName = "工作质量",
     .group = StatGroup::Work,
     .change = StatChange::ScaledByLevelDesign,
     .saved = &SaveData::workQuality,
     .savedAs = "workQuality"},
    {.key = stat::DAY_SALARY,
     .displayName = "日薪",
     .max = MAX_DAY_SALARY,
     .initial = 100,
     .group = StatGroup::Pay,
     .saved = &SaveData::daySalary,
     .savedAs = "daySalary"},
    {.key = stat::PERFORMANCE,
     .displayName = "绩效",
     .min = MIN_PERF,
     .max = MAX_PERF,
     .setMax = MAX_SET_PERF,
     .group = StatGroup::Work,
     .saved = &SaveData::performance,
     .savedAs = "performance"},
    {.key = stat::SALARY,
     .displayName = "月薪",
     .max = MAX_SALARY,
     .initial = 8000,
     .group = StatGroup::Pay,
     .saved = &SaveData::salary,
     .savedAs = "salary"},
    {.key = stat::LEVEL_DESIGN,
     .displayName = "关卡能力",
     .hidden = true,
     .saved = &SaveData::levelDesign,
     .savedAs = "levelDesign"},
    {.key = stat::EXECUTION,
     .displayName = "执行能力",
     .hidden = true,
     .saved = &SaveData::execution,
     .savedAs = "execution"},
    {.key = stat::SYSTEM_DESIGN,
     .displayName = "系统能力",
     .hidden = true,
     .saved = &SaveData::systemDesign,
     .savedAs = "systemDesign"},
    {.key = stat::COMBAT, .displayName = "战斗能力", .hidden = true, .saved = &SaveData::combat, .savedAs = "combat"},
    {.key = stat::NUMERICAL,
     .displayName = "数值能力",
     .hidden = true,
     .saved = &SaveData::numerical,
     .savedAs = "numerical"},
    {.key = stat::WRITING,
     .displayName = "文案能力",
     .hidden = true,
     .saved = &SaveData::writing,
     .savedAs = "writing"},
    {.key = stat::ART, .displayName = "美术能力", .hidden = true, .saved = &SaveData::art, .savedAs = "art"},
    {.key = stat::PROGRAMMING,
     .displayName = "程序能力",
     .hidden = true,
     .saved = &SaveData::programming,
     .savedAs = "programming"},
    {.key = stat::COMMUNICATION,
     .displayName = "沟通能力",
     .hidden = true,
     .saved = &SaveData::communication,
     .savedAs = "communication"},
    {.key = stat::MANAGEMENT,
     .displayName = "管理能力",
     .hidden = true,
     .saved = &SaveData::management,
     .savedAs = "management"},
    {.key = stat::LUCK, .displayName = "幸运", .hidden = true, .saved = &SaveData::luck, .savedAs = "luck"},
    {.key = stat::SLEEP,
     .displayName = "睡眠",
     .initial = 80,
     .group = StatGroup::Body,
     .hidden = true,
     .saved = &SaveData::sleep,
     .savedAs = "sleep"},
    {.key = stat::WEIGHT,
     .displayName = "肥胖",
     .group = StatGroup::Body,
     .hidden = true,
     .saved = &SaveData::weight,
     .savedAs = "weight"},
    {.key = stat::YES_COUNT,
     .max = MAX_COUNT,
     .group = StatGroup::Tally,
     .saved = &SaveData::yesCount,
     .savedAs = "yesCount"},
    {.key = stat::NO_COUNT,
     .max = MAX_COUNT,
     .group = StatGroup::Tally,
     .saved = &SaveData::noCount,
     .savedAs = "noCount"},
    {.key = stat::RENT,
     .displayName = "房租",
     .max = MAX_RENT,
     .initial = FIRST_RENT,
     .group = StatGroup::Bill,
     .hidden = true,
     .saved = &SaveData::rent,
     .savedAs = "rent"},
    {.key = stat::WORK_DAY_SUMMARY,
     .displayName = "工作总评分",
     .group = StatGroup::Work,
     .change = StatChange::WorkedOut},
});

struct StatAlias {
    std::string_view name;
    std::string_view key;
};
inline constexpr std::array<StatAlias, 3> STAT_ALIASES = {{
    {stat::MOOD, stat::SPIRIT},
    {stat::HUNGER, stat::POWER},
    {stat::WORK_PROGRESS, stat::WORK_STATUS},
}};

// The row of a key, an older name read as its stat; STATS.size() when there is none.
constexpr std::size_t StatIndex(std::string_view key)
{
    for (const StatAlias& a : STAT_ALIASES) {
        if (a.name == key) key = a.key;
    }
    for (std::size_t i = 0; i < STATS.size(); ++i) {
        if (STATS[i].key == key) return i;
    }
    return STATS.size();
}

// The row of a stat named in code: a misspelt key does not compile.
consteval std::size_t StatSlot(std::string_view key)
{
    const std::size_t slot = StatIndex(key);
    if (slot == STATS.size()) throw "not a key of the stat table";
    return slot;
}

// The row of a key or an older name, or null.
constexpr const StatDef* FindStat(std::string_view key)
{
    const std::size_t i = StatIndex(key);
    return i < STATS.size() ? &STATS[i] : nullptr;
}

// A saved value that a running game can hold. A vital stat's lower end is left to the continue
// flow, which tells the player it dropped the save.
constexpr bool IsSavable(const StatDef& s, int value)
{
    return value <= s.SetMax() && (s.group == StatGroup::Vital || value >= s.min);
}

template <class V>
void VisitSavedStats(SaveData& d, V& v)
{
    for (const StatDef& s : STATS) {
        if (s.saved) v(s.savedAs, d.*s.saved);
    }
}

}  // namespace game
